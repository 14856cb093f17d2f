/* JavaScript generated with Orrelis by Corvath */

function initMenu() {
	if ( browser.isDOM1
	&& !( browser.isMac && browser.isIE )
	&& !( browser.isOpera && browser.versionMajor < 7 )
	&& !( browser.isIE && browser.versionMajor < 5 ) ) {
		// get some element
		var menu = document.getElementById('menu');
		var lis = menu.getElementsByTagName('li');
		// change the style of the menu
		menu.className="menu";
		// i am searching for ul element in li element
		for ( var i=0; i<lis.length; i++ ) {
			// is there a ul element ?
			if ( lis.item(i).getElementsByTagName('ul')[0] ) {
				// improve keyboard navigation with IE
				if ( browser.isIE ) {
					addAnEvent(lis.item(i),'keyup',visible);
				}
				// apply the method to DOM compliant browsers
				addAnEvent(lis.item(i),'mouseover',visible);
				addAnEvent(lis.item(i),'mouseout',hidden);
				addAnEvent(lis.item(i),'blur',hidden);
				addAnEvent(lis.item(i),'focus',visible);
			}
		}
		// Escape leaves a sub-menu, and on touch screens a first tap opens one
		addAnEvent(document,'keydown',escapeSubMenu);
		addAnEvent(document,'touchstart',tapStarted);
		addAnEvent(document,'click',tapClicked);
	}
}

function addAnEvent( target, eventName, functionName ) {
	if ( browser.isIE ) {
		//target.attachEvent( 'on'+eventName, functionName ); // dont work properly with this
		eval('target.on'+eventName+'=functionName');
	}
	else {
		target.addEventListener( eventName , functionName , true ); // true is important for Opera7
	}
}

/* hide the first ul element of the current element */
function hidden( e ) {
	// focus or pointer going to a place inside this entry keeps its sub-menu open
	if ( e && e.relatedTarget && isInside( e.relatedTarget, this ) ) {
		return;
	}
	/* setAttribute dont work correctly with IE */
	this.getElementsByTagName('ul')[0].style.visibility = "hidden";
}

/* show the first ul element of the current element */
function visible() {
	/* setAttribute dont work correctly with IE */
	this.getElementsByTagName('ul')[0].style.visibility = "visible";
}

/* used to improve keyboard navigation with IE */
function hiddenUl( ul ) {
	if ( browser.isIE ) {
		var uls = ul.getElementsByTagName('ul');
		for ( var i=0; i<uls.length; i++ ) {
			uls.item(i).style.visibility = "hidden";
		}
		ul.style.visibility = "hidden";
	}
}

/* true when node is element itself or lies somewhere inside it */
function isInside( node, element ) {
	while ( node ) {
		if ( node == element ) {
			return true;
		}
		node = node.parentNode;
	}
	return false;
}

/* the nearest element named tagName that holds node, or null */
function enclosing( node, tagName ) {
	while ( node && node.nodeName != tagName ) {
		node = node.parentNode;
	}
	return node;
}

/* hide the sub-menu of every entry that does not hold node */
function hideOtherSubMenus( node ) {
	var lis = document.getElementById('menu').getElementsByTagName('li');
	for ( var i=0; i<lis.length; i++ ) {
		var ul = lis.item(i).getElementsByTagName('ul')[0];
		if ( ul && !isInside( node, lis.item(i) ) ) {
			ul.style.visibility = "hidden";
		}
	}
}

/* Escape closes the sub-menu that holds the focus and puts the focus on its entry's link */
function escapeSubMenu( e ) {
	e = e || window.event;
	if ( e.keyCode != 27 ) {
		return;
	}
	var menu = document.getElementById('menu');
	var ul = enclosing( e.target || e.srcElement, 'UL' );
	if ( ul && ul != menu && isInside( ul, menu ) ) {
		var link = enclosing( ul, 'LI' ).getElementsByTagName('a')[0];
		// focusing the link opens its entry again, so the sub-menu is hidden afterwards
		link.focus();
		hideOtherSubMenus( link );
		ul.style.visibility = "hidden";
	}
}

/* the entry link whose closed sub-menu the current tap opens instead of following it */
var tapOpensEntry = null;

/* a tap closes the sub-menus around it and notes an entry whose sub-menu is still closed */
function tapStarted( e ) {
	var link = enclosing( e.target, 'A' );
	tapOpensEntry = null;
	if ( link && isInside( link, document.getElementById('menu') ) ) {
		var ul = enclosing( link, 'LI' ).getElementsByTagName('ul')[0];
		if ( ul && ul.style.visibility != "visible" ) {
			tapOpensEntry = link;
		}
	}
	hideOtherSubMenus( e.target );
}

/* the click that ends the first tap on an entry shows its sub-menu and stays on the page */
function tapClicked( e ) {
	if ( tapOpensEntry && isInside( e.target, tapOpensEntry ) ) {
		visible.call( enclosing( tapOpensEntry, 'LI' ) );
		tapOpensEntry = null;
		e.preventDefault();
	}
}

// not very clean but simple
// the function can be run in the HTML for faster display
window.onload=initMenu;

function hideload () {
if (document.getElementById('navi')) {
 var div_obj = document.getElementById('navi');
div_obj.style.display = "block";
}
return true;
}

