#include "generator/frozen/modern_script_texts_0_1_4.h"

namespace form_0_1_4 {

namespace {

const char kModernScript[] = R"js(/* Menu script written by Orrelis */
(function () {
	'use strict';
	// Said before the page is drawn, so the menu does not first show the form without script.
	document.documentElement.classList.add('js');
	if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
	else start();

	function start() {
		var nav = document.getElementById('navi');
		var menuButton = document.getElementById('menu-button');
		if (!nav || !menuButton) return;
		var closeDelay = parseInt(nav.getAttribute('data-close-delay'), 10) || 0;
		var timer = 0;

		function listOf(button) { return document.getElementById(button.getAttribute('aria-controls')); }
		function isOpen(button) { return button.getAttribute('aria-expanded') === 'true'; }
		function toggles() { return Array.prototype.slice.call(nav.querySelectorAll('#menu button')); }
		// The small-screen form shows the menu button in place of the row.
		function compact() { return getComputedStyle(menuButton).display !== 'none'; }

		// The toggles of the sub-menus that hold the element, and its item's own, outermost first.
		function branch(element) {
			var buttons = [];
			for (var item = element && element.closest('#menu li'); item; item = item.parentElement.closest('#menu li')) {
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

		// A sub-menu that would leave the window opens to the other side of its entry.
		function open(button, byHover) {
			if (isOpen(button)) return;
			button.setAttribute('aria-expanded', 'true');
			if (byHover) button.setAttribute('data-hover', '');
			var list = listOf(button);
			list.classList.remove('flip');
			if (compact()) return;
			var box = list.getBoundingClientRect();
			if (box.right > document.documentElement.clientWidth || box.left < 0) list.classList.add('flip');
		}

		// Sub-menus that opening `wanted` closes: on a wide screen every other open one; when
		// nothing is wanted, only those that hover opened.
		function unwanted(wanted) {
			return toggles().filter(function (button) {
				return isOpen(button) && wanted.indexOf(button) < 0 && (wanted.length > 0 || button.hasAttribute('data-hover'));
			});
		}

		function show(wanted, byHover) {
			unwanted(wanted).forEach(close);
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
			var item = event.target.closest('#menu li');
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

}  // namespace

const std::string& ModernScriptText()
{
    static const std::string text = kModernScript;
    return text;
}

}  // namespace form_0_1_4
