// The page's side of the test driver (WebDriver.cpp): what a user does,
// through the browser's own event dispatch, and what the page shows, read
// back from the DOM. Controls are found by the name the backend gives
// their elements (data-name).
//
// A page's script cannot make trusted input, so where a browser acts on
// its own after an event that the page left alone (the focus on a mouse
// press, Space or Enter pressing a button, Escape cancelling a modal
// dialog), the driver does what the browser would.
var testDriver = (function() {
  'use strict';

  function byName(name) {
    var all = document.querySelectorAll('[data-name="' + name + '"]');
    return all.length === 1 ? all[0] : null;
  }

  function shown(el) {
    return !!el && !el.closest('[hidden]') && el.getClientRects().length > 0;
  }

  function middle(el) {
    var r = el.getBoundingClientRect();
    return {x: r.left + r.width / 2, y: r.top + r.height / 2};
  }

  function focusable(el) {
    for (; el && el !== document.documentElement; el = el.parentElement) {
      if (el.disabled) continue;
      if (el.matches('button, input, select, textarea, a[href], [tabindex]')) return el;
    }
    return null;
  }

  function mouse(type, target, at, detail) {
    var init = {bubbles: true, cancelable: true, composed: true, view: window, clientX: at.x, clientY: at.y,
                button: 0, buttons: type === 'mousedown' || type === 'pointerdown' ? 1 : 0, detail: detail};
    var e = type.indexOf('pointer') === 0 ? new PointerEvent(type, Object.assign({pointerType: 'mouse', isPrimary: true}, init))
                                          : new MouseEvent(type, init);
    return target.dispatchEvent(e);
  }

  // One press and release of the left button at a point of the viewport,
  // on whatever lies there (a modal dialog keeps the rest of the page
  // from the pointer).
  function clickAt(at, detail) {
    var target = document.elementFromPoint(at.x, at.y);
    if (!target) return;
    var control = target.closest('button, input, select, textarea');
    var disabled = !!control && control.disabled;
    mouse('pointerdown', target, at, detail);
    if (mouse('mousedown', target, at, detail)) {
      // A press moves the focus to what it pressed, or to the nearest
      // focusable element around it.
      var f = focusable(target);
      if (f) f.focus();
      else if (document.activeElement) document.activeElement.blur();
    }
    mouse('pointerup', target, at, detail);
    mouse('mouseup', target, at, detail);
    // A disabled control takes no click.
    if (!disabled) mouse('click', target, at, detail);
    if (detail === 2) mouse('dblclick', target, at, detail);
  }

  // The Latin key that carries a Russian letter on the standard layout,
  // as a keyboard reports it in KeyboardEvent.code.
  var RUSSIAN = 'йцукенгшщзхъфывапролджэячсмитьбю';
  var LATIN = 'QWERTYUIOP[]ASDFGHJKL;\'ZXCVBNM,.';
  var PUNCTUATION = {'[': 'BracketLeft', ']': 'BracketRight', ';': 'Semicolon', '\'': 'Quote', ',': 'Comma',
                     '.': 'Period'};
  function codeOf(key) {
    if (key.length !== 1) return key === ' ' ? 'Space' : key;
    var i = RUSSIAN.indexOf(key.toLowerCase());
    var c = i >= 0 ? LATIN[i] : key.toUpperCase();
    return PUNCTUATION[c] || (/^[A-Z]$/.test(c) ? 'Key' + c : '');
  }

  function keyEvent(type, target, key, mods, repeat) {
    return target.dispatchEvent(new KeyboardEvent(type, {
      key: key, code: key === ' ' ? 'Space' : codeOf(key), bubbles: true, cancelable: true, composed: true,
      view: window, repeat: !!repeat, shiftKey: !!mods.shift, altKey: !!mods.alt, ctrlKey: !!mods.ctrl}));
  }

  // The page's order of Tab: what takes the focus from it, in document
  // order; past either end the browser's own controls, which take the
  // focus from the page (null), then round again.
  function nextInPage(target, back) {
    var all = Array.prototype.filter.call(document.querySelectorAll('button, input, [tabindex]'), function(el) {
      return el.tabIndex >= 0 && !el.disabled && !el.closest('[hidden], [inert]') && el.getClientRects().length > 0;
    });
    var modal = document.querySelector('dialog:modal');
    if (modal) all = all.filter(function(el) { return modal.contains(el); });
    if (!all.length) return null;
    var at = all.indexOf(target);
    if (at < 0) return all[back ? all.length - 1 : 0];
    if (modal) return all[(at + (back ? all.length - 1 : 1)) % all.length];
    return all[at + (back ? -1 : 1)] || null;
  }

  // What the browser does with a key that the page did not take.
  function keyDefault(target, key, mods) {
    var pressable = target.matches('button, input[type=radio], input[type=checkbox]') && !target.disabled;
    if ((key === ' ' || (key === 'Enter' && target.matches('button'))) && pressable) {
      target.click();
    } else if (key === 'Tab' && !mods.alt && !mods.ctrl) {
      var next = nextInPage(target, mods.shift);
      if (next) next.focus();
      else target.blur();
    } else if (key === 'Escape') {
      var dialog = document.querySelector('dialog:modal');
      if (dialog && dialog.dispatchEvent(new Event('cancel', {cancelable: true}))) dialog.close();
    }
  }

  function keyTarget() {
    var el = document.activeElement;
    return el && el !== document.documentElement ? el : document.body;
  }

  return {
    // Whether the focus has arrived where the page sends it: on a new
    // question it goes through the group of answers, and into the box
    // through the box, a moment each (for screen readers).
    focusSettled: function() {
      return !document.querySelector('[role=radiogroup][tabindex], dialog.box:focus');
    },

    exists: function(name) { return !!byName(name); },
    shown: function(name) { return shown(byName(name)); },

    click: function(name) {
      var el = byName(name);
      if (shown(el)) clickAt(middle(el), 1);
    },

    // The middle of a label's text as it is laid out.
    clickText: function(name) {
      var el = byName(name);
      var text = el && (el.querySelector(':scope > .text') || el);
      if (shown(text)) clickAt(middle(text), 1);
    },

    doubleClick: function(name) {
      var el = byName(name);
      if (!shown(el)) return;
      var at = middle(el);
      clickAt(at, 1);
      clickAt(at, 2);
    },

    // The press of a key on what has the focus; its release too unless
    // held. Returns whether a window of the page showed to take it.
    // With Alt, a letter is the lower-case one its key types.
    keyDown: function(key, shift, alt, repeat, ctrl) {
      if (!document.querySelector('.window:not([hidden])')) return false;
      if (alt && key.length === 1) key = key.toLowerCase();
      var target = keyTarget();
      var mods = {shift: shift, alt: alt, ctrl: ctrl};
      if (alt && !repeat) keyEvent('keydown', target, 'Alt', {alt: true});
      // Each key goes where the focus is as it comes.
      target = keyTarget();
      if (keyEvent('keydown', target, key, mods, repeat)) target.lastFreeKey = key;
      else target.lastFreeKey = null;
      return true;
    },

    keyUp: function(key, shift, alt, ctrl) {
      if (alt && key.length === 1) key = key.toLowerCase();
      var target = keyTarget();
      var free = target.lastFreeKey === key;
      target.lastFreeKey = null;
      var mods = {shift: shift, alt: alt, ctrl: ctrl};
      var up = keyEvent('keyup', target, key, mods);
      if (alt) keyEvent('keyup', target, 'Alt', {});
      if (free && up) keyDefault(target, key, mods);
    },

    // The window's close control in its title bar, clicked where it is.
    requestClose: function(name) {
      var client = byName(name);
      var win = client && client.closest('.window');
      var close = win && win.querySelector('.close');
      if (shown(close)) clickAt(middle(close), 1);
    },

    // Reading back.
    text: function(name) {
      var el = byName(name);
      if (!el) return '';
      if (el.classList.contains('client')) {
        var title = el.closest('.window').querySelector('.title');
        return title ? title.textContent : '';
      }
      if (el.matches('button')) return captionOf(el);
      var text = el.querySelector(':scope > .text');
      return (text || el).textContent;
    },
    enabled: function(name) { var el = byName(name); return !!el && !el.disabled; },
    checked: function(name) { var el = byName(name); return !!el && !!el.checked; },
    focused: function(name) { var el = byName(name); return !!el && document.activeElement === el; },
    width: function(name) { return Math.round(byName(name).getBoundingClientRect().width); },
    height: function(name) { return Math.round(byName(name).getBoundingClientRect().height); },
    // Whether the page lets the user resize the window (CSS resize).
    resizable: function(name) {
      var el = byName(name);
      return [el, el.closest('.window')].some(function(e) { return getComputedStyle(e).resize !== 'none'; });
    },

    // The open modal box: [caption, text, icon, buttons...], or null.
    box: function() {
      var b = document.querySelector('dialog.box[open]');
      if (!b) return null;
      var icon = b.querySelector('.box-icon');
      var parts = [b.querySelector('h2').textContent, b.querySelector('p').textContent,
                   icon ? icon.className.replace(/.*box-icon-/, '') : ''];
      b.querySelectorAll('button').forEach(function(x) { parts.push(captionOf(x)); });
      return parts;
    },
    // Clicks the box's button number i (0 first), where it is.
    answerBox: function(i) {
      var b = document.querySelector('dialog.box[open]');
      var button = b && b.querySelectorAll('button')[i];
      if (button) clickAt(middle(button), 1);
    },

    // Calls shown() each time a box opens, once the program has gone to
    // sleep in it.
    watchBoxes: function(shown) {
      new MutationObserver(function(changes) {
        changes.forEach(function(c) {
          c.addedNodes.forEach(function(n) { if (n.matches && n.matches('dialog.box')) shown(); });
        });
      }).observe(document.body, {childList: true});
    },
  };

  // A caption as the layer writes it: the underlined letter after "&".
  function captionOf(el) {
    var s = '';
    el.childNodes.forEach(function(n) {
      if (n.nodeName === 'U') s += '&' + n.textContent;
      else s += n.textContent.replace(/&/g, '&&');
    });
    return s;
  }
})();
