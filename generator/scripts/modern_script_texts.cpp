#include "generator/scripts/modern_script_texts.h"

#include <string_view>

namespace {

const char kModernScript[] = R"js(/* Menu script written by Orrelis */
(function () {
	'use strict';
	// Said before the page is drawn, so the menu does not first show the form without script.
	document.documentElement.classList.add('orrelis-js');
	if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
	else start();

	function start() {
		var nav = document.getElementById('orrelis-nav');
		var menuButton = document.getElementById('orrelis-menu-button');
		if (!nav || !menuButton) return;
		var closeDelay = parseInt(nav.getAttribute('data-close-delay'), 10) || 0;
		var timer = 0;

		function listOf(button) { return document.getElementById(button.getAttribute('aria-controls')); }
		function isOpen(button) { return button.getAttribute('aria-expanded') === 'true'; }
		function toggles() { return Array.prototype.slice.call(nav.querySelectorAll('#orrelis-menu button')); }
		// The small-screen form shows the menu button in place of the row.
		function compact() { return getComputedStyle(menuButton).display !== 'none'; }

		// The toggles of the sub-menus that hold the element, and its item's own, outermost first.
		function branch(element) {
			var buttons = [];
			for (var item = element && element.closest('#orrelis-menu li'); item; item = item.parentElement.closest('#orrelis-menu li')) {
				var button = item.querySelector(':scope > button');
				if (button) buttons.unshift(button);
			}
			return buttons;
		}

		function close(button) {
			button.setAttribute('aria-expanded', 'false');
			button.removeAttribute('data-hover');
			toggles().filter(function (inner) { return isOpen(inner) && listOf(button).contains(inner); }).forEach(close);
		}

		// Whether an open list stays inside the window and covers none of the lists that hold it.
		function fits(list) {
			var box = list.getBoundingClientRect();
			if (box.right > document.documentElement.clientWidth + 1 || box.left < -1) return false;
			for (var outer = list.parentElement.closest('ul'); outer && nav.contains(outer);
				outer = outer.parentElement && outer.parentElement.closest('ul')) {
				var held = outer.getBoundingClientRect();
				if (box.left < held.right - 1 && held.left < box.right - 1 && box.top < held.bottom - 1 &&
					held.top < box.bottom - 1) return false;
			}
			return true;
		}

		// A sub-menu that would leave the window or cover a list that holds it opens to the other
		// side of its entry, and where neither side has room, below its entry in its parent's column.
		function open(button, byHover) {
			if (isOpen(button)) return;
			button.setAttribute('aria-expanded', 'true');
			if (byHover) button.setAttribute('data-hover', '');
			var list = listOf(button);
			list.classList.remove('orrelis-flip', 'orrelis-below');
			if (compact() || fits(list)) return;
			list.classList.add('orrelis-flip');
			if (fits(list)) return;
			list.classList.remove('orrelis-flip');
			list.classList.add('orrelis-below');
		}

		// Sub-menus that opening `wanted` closes: on a wide screen every other open one; when
		// nothing is wanted, only those that hover opened.
		function unwanted(wanted) {
			return toggles().filter(function (button) {
				return isOpen(button) && wanted.indexOf(button) < 0 && (wanted.length > 0 || button.hasAttribute('data-hover'));
			});
		}

		function show(wanted, byHover) {
			var closing = unwanted(wanted);
			// A sub-menu is never closed under the focus: the focus goes to the outermost toggle
			// that closes, which stays in view, and not to the page.
			var focus = document.activeElement;
			var holder = closing.filter(function (button) { return listOf(button).contains(focus); })[0];
			if (holder) holder.focus({preventScroll: true});
			closing.forEach(close);
			wanted.forEach(function (button) { open(button, byHover); });
		}

		// The mouse moved onto an element of the menu, or off it (null). Opening alone happens at
		// once; anything that closes waits for the close delay, so a diagonal move into a sub-menu
		// that crosses another entry keeps it open.
		function hover(element) {
			clearTimeout(timer);
			var wanted = branch(element);
			if (unwanted(wanted).length === 0) show(wanted, true);
			else timer = setTimeout(function () { show(wanted, true); }, closeDelay);
		}

		// Sub-menus that hold the current page are written open for the small-screen form; the
		// wide form starts closed.
		if (!compact()) toggles().filter(isOpen).forEach(close);

		nav.addEventListener('pointerover', function (event) {
			if (event.pointerType === 'mouse' && !compact()) hover(event.target);
		});
		nav.addEventListener('pointerleave', function (event) {
			if (event.pointerType === 'mouse' && !compact()) hover(null);
		});

		nav.addEventListener('click', function (event) {
			var button = event.target.closest('button');
			if (!button) return;
			clearTimeout(timer);
			if (button === menuButton) {
				button.setAttribute('aria-expanded', isOpen(button) ? 'false' : 'true');
			} else if (button.hasAttribute('data-hover')) {
				// Hover has just opened it: the click keeps it open.
				button.removeAttribute('data-hover');
			} else if (isOpen(button)) {
				close(button);
			} else if (compact()) {
				open(button, false);
			} else {
				show(branch(button), false);
			}
		});

		// The sub-menus that hold the focus stay open when the mouse leaves them.
		nav.addEventListener('focusin', function (event) {
			var item = event.target.closest('#orrelis-menu li');
			branch(item && item.parentElement).forEach(function (button) { button.removeAttribute('data-hover'); });
		});

		function closeAll() {
			clearTimeout(timer);
			toggles().filter(isOpen).forEach(close);
		}
		nav.addEventListener('focusout', function (event) {
			if (event.relatedTarget && !nav.contains(event.relatedTarget) && !compact()) closeAll();
		});
		document.addEventListener('pointerdown', function (event) {
			if (!nav.contains(event.target) && !compact()) closeAll();
		});

		// Escape closes the innermost open sub-menu, the one that holds the focus first, and
		// focuses its toggle; with none open on a small screen it closes the menu.
		document.addEventListener('keydown', function (event) {
			if (event.key !== 'Escape') return;
			var innermostFirst = toggles().filter(isOpen).reverse();
			var focus = document.activeElement;
			// With the focus elsewhere on the page, open sub-menus close and the focus stays.
			if (!nav.contains(focus)) {
				clearTimeout(timer);
				innermostFirst.forEach(close);
				return;
			}
			var innermost = innermostFirst.filter(function (button) {
				return button === focus || listOf(button).contains(focus);
			})[0] || innermostFirst[0];
			if (innermost) {
				clearTimeout(timer);
				close(innermost);
				innermost.focus();
			} else if (isOpen(menuButton) && compact()) {
				menuButton.setAttribute('aria-expanded', 'false');
				menuButton.focus();
			}
		});
	}
}());
)js";

// The script as sent: the comments above are for whoever reads this file, and the page loads
// faster without them, so every line that holds only a comment is left out.
std::string WithoutCommentLines(std::string_view script)
{
    std::string text;
    while (!script.empty()) {
        const size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end == std::string_view::npos ? script.size() : end + 1);
        const size_t first = line.find_first_not_of('\t');
        if (first == std::string_view::npos || line.compare(first, 2, "//") != 0)
            text.append(line);
        script.remove_prefix(line.size());
    }
    return text;
}

}  // namespace

const std::string& ModernScriptText()
{
    static const std::string text = WithoutCommentLines(kModernScript);
    return text;
}
