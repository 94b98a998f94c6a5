// The DOM side of the web backend, linked as a JavaScript library.
//
// Elements are known to C++ by number. What the user does becomes an event
// in one queue; the message loop (web_wait_event) sleeps on it through
// Asyncify and wakes only when there is something to do, so an idle page
// costs nothing. A wake-up is always queued as a microtask: compiled code
// may be running when an event arrives (a focus it set, say), and the
// sleeping loop must be resumed from plain JavaScript.
var webLibrary = {
  $WebDom: {
    nodes: [null],  // number -> element; 0 is none
    queue: [],
    waiter: null,
    ended: false,
    boxOpen: false,
    entering: null,  // the control the focus is on its way to (enterGroup)
    via: null,       // the element it goes through
    later: null,     // the control the focus goes to once the step is over
    described: [],   // the elements whose description changed in this step
    born: [],        // the elements made (not taken over) in this step, which change nothing yet
                     // (not those taken over from the page)
    enteringTimer: 0,
    enteringFallback: 0,

    node: function(id) { return WebDom.nodes[id] || null; },

    // A new element with the given properties (className, id, textContent...).
    element: function(tag, props) {
      return Object.assign(document.createElement(tag), props);
    },

    // The element known to C++ from now on by the number returned.
    own: function(el, peer) {
      el.webPeer = peer;
      var id = WebDom.nodes.length;
      WebDom.nodes.push(el);
      el.webId = id;
      return id;
    },

    create: function(tag, cls, parent, peer) {
      var el = document.createElement(tag);
      if (cls) el.className = cls;
      var id = WebDom.own(el, peer);
      WebDom.born.push(el);
      (parent ? WebDom.node(parent) : document.getElementById('desktop') || document.body).appendChild(el);
      return id;
    },

    // The element of the control an event reached, or null.
    owner: function(el) {
      while (el && !el.webPeer) el = el.parentElement;
      return el;
    },

    // The group of answers an element is in.
    groupOf: function(el) {
      return el && el.closest ? el.closest('[role=radiogroup]') : null;
    },

    // The focus goes to the control through another element, so that a
    // screen reader reads the other's name first (a group's, before its
    // answer; WebPeer.cpp says when), or, with via null, only waits (a
    // description written in this step, web_focus_now). The second move waits until the
    // browser has told assistive technology of the first, or a key comes.
    enterGroup: function(via, answer) {
      WebDom.entered();
      WebDom.entering = answer;
      WebDom.via = via;
      if (via) {
        via.tabIndex = -1;
        via.focus();
      }
      // A frame for the browser to carry the first move, then a moment for
      // its accessibility events; a page in the background draws no frame.
      var done = function() { if (WebDom.entering === answer) WebDom.entered(); };
      requestAnimationFrame(function() { WebDom.enteringTimer = setTimeout(done, 100); });
      WebDom.enteringFallback = setTimeout(done, 1000);
    },

    entered: function() {
      var answer = WebDom.entering, via = WebDom.via;
      if (!answer) return;
      clearTimeout(WebDom.enteringTimer);
      clearTimeout(WebDom.enteringFallback);
      WebDom.entering = WebDom.via = null;
      if (!via || document.activeElement === via) answer.focus();
      if (via) via.removeAttribute('tabindex');
    },

    // An event for the loop: its kind, the element, and for a key its
    // code, flags, character and Russian letter (WebKeyboard.h).
    post: function(kind, id, key, flags, character, letter) {
      if (WebDom.ended) return;
      WebDom.queue.push([kind, id, key | 0, flags | 0, character | 0, letter | 0]);
      if (WebDom.waiter) {
        var wake = WebDom.waiter;
        WebDom.waiter = null;
        queueMicrotask(wake);
      }
    },

    // What can take the focus from Tab in the window, in document order.
    tabbables: function(root) {
      return Array.prototype.filter.call(root.querySelectorAll('button, input'), function(el) {
        return !el.disabled && el.tabIndex >= 0 && !el.closest('[hidden]') && el.getClientRects().length > 0;
      });
    },

    // The layout in force: "form" (the form's coordinates, scaled with the
    // page's root font size) or "flow" (the controls flow).
    layout: function() {
      return document.documentElement.getAttribute('data-layout') === 'flow' ? 'flow' : 'form';
    },

    // The form's coordinates, unless the pointer is coarse (a touch screen),
    // the window at the reader's font size is larger than the viewport, or
    // the browser's minimum font size draws a text of the form larger than
    // its box holds. That last is seen only where the form's coordinates are
    // in force, and kept for those font sizes.
    chooseLayout: function(win) {
      var root = parseFloat(getComputedStyle(document.documentElement).fontSize);
      var probe = document.createElement('span');
      probe.style.fontSize = '1px';
      document.body.appendChild(probe);
      var minimum = parseFloat(getComputedStyle(probe).fontSize);
      probe.remove();
      var fonts = root + '/' + minimum;
      if (WebDom.layout() === 'form' && minimum > 1) WebDom.crowded[fonts] = WebDom.overfilled(win, minimum);
      var client = win.querySelector('.client'), rem = function(name) {
        return parseFloat(client.style.getPropertyValue(name)) * root;
      };
      // The title bar's 26 px and the frame's 2.
      var wide = rem('--width') + 2, high = rem('--height') + 26 / 16 * root + 2;
      var flow = matchMedia('(pointer: coarse)').matches || wide > window.innerWidth ||
                 high > window.innerHeight || WebDom.crowded[fonts] === true;
      return flow ? 'flow' : 'form';
    },
    crowded: {},  // root/minimum font size -> whether the form's boxes overflow

    // Whether a text the minimum font size has made larger than asked
    // reaches out of its box: a label's or a button's.
    overfilled: function(win, minimum) {
      return Array.prototype.some.call(win.querySelectorAll('.client .label, .client .button'), function(el) {
        if (!el.getClientRects().length || parseFloat(getComputedStyle(el).fontSize) > minimum + 0.01) return false;
        var range = document.createRange();
        range.selectNodeContents(el.querySelector('.text') || el);
        var text = range.getBoundingClientRect(), box = el.getBoundingClientRect();
        return text.width > 0 && (text.right > box.right + 1 || text.bottom > box.bottom + 1 ||
                                  text.left < box.left - 1 || text.top < box.top - 1);
      });
    },

    // Looks again before the next frame, once however often it is asked:
    // after a resize, or once the texts have been fitted.
    relayoutSoon: function() {
      if (WebDom.relayoutFrame || !WebDom.relayout) return;
      WebDom.relayoutFrame = requestAnimationFrame(function() {
        WebDom.relayoutFrame = 0;
        WebDom.relayout();
      });
    },
    relayout: null,
    relayoutFrame: 0,

    // The page asks the browser's own question when the tab closes while
    // the program would ask its own.
    beforeUnload: function(e) {
      if (WebDom.ended) return;
      if (WebDom.boxOpen || Module['_web_close_would_ask']()) {
        e.preventDefault();
        e.returnValue = '';
      }
    },

    // Fills the element with a caption, its accelerator (the letter
    // between before and after, split by the program) underlined.
    showCaption: function(el, before, letter, after) {
      el.textContent = before;
      if (!letter) {
        el.removeAttribute('aria-keyshortcuts');
        return;
      }
      var u = document.createElement('u');
      u.textContent = letter;
      el.appendChild(u);
      el.appendChild(document.createTextNode(after));
      el.setAttribute('aria-keyshortcuts', 'Alt+' + letter.toUpperCase());
    },

    // The end of the run: the window has gone, and the page says so, with
    // the way to a new run (a reload, which an installed app has no button
    // for). What the program never took over of the start page goes too.
    end: function(words, again) {
      if (WebDom.ended) return;
      WebDom.ended = true;
      window.removeEventListener('beforeunload', WebDom.beforeUnload);
      document.querySelectorAll('[data-take]').forEach(function(el) { el.remove(); });
      var page = document.getElementById('ended');
      if (!page) return;
      var note = page.querySelector('h1'), button = page.querySelector('button');
      note.textContent = words;
      button.textContent = again;
      button.addEventListener('click', function() { location.reload(); });
      // The words take the place of the emptied desktop once the browser
      // has told assistive technology that the window has gone (a frame,
      // then a moment): a screen reader whose place was the window's
      // button, gone, takes a focus that comes at once for its own and
      // reads nothing. A moment later the page has one main landmark again
      // (the reader must have taken the focus from where it was).
      var desktop = document.getElementById('desktop');
      requestAnimationFrame(function() {
        setTimeout(function() {
          page.hidden = false;
          note.focus();
          setTimeout(function() { if (desktop) desktop.hidden = true; }, 100);
        }, 100);
      });
    },
  },

  web_create: function(tag, cls, parent, peer) {
    return WebDom.create(UTF8ToString(tag), cls ? UTF8ToString(cls) : '', parent, peer);
  },

  // The element the page holds under this key (its start page, written in
  // when it was built), taken over where it stands, so that the page stays
  // one tree; where there is none, a new one as web_create makes it.
  web_take: function(key, tag, cls, parent, peer) {
    var k = UTF8ToString(key), t = UTF8ToString(tag), c = cls ? UTF8ToString(cls) : '';
    var el = k ? document.querySelector('[data-take="' + CSS.escape(k) + '"]') : null;
    if (el && el.tagName.toLowerCase() !== t) {
      el.remove();
      el = null;
    }
    if (!el) return WebDom.create(t, c, parent, peer);
    el.removeAttribute('data-take');
    el.className = c;
    // Not born: it is in the accessibility tree already, and what the
    // program writes into it is a change the browser reports.
    return WebDom.own(el, peer);
  },

  web_destroy: function(id) {
    var el = WebDom.node(id);
    if (!el) return;
    el.remove();
    WebDom.nodes[id] = null;
    WebDom.queue = WebDom.queue.filter(function(e) { return e[1] !== id; });
  },

  // Moves the element into another, first or last; one already there
  // (taken over from the page) stays untouched.
  web_adopt: function(parent, child, first) {
    var p = WebDom.node(parent), c = WebDom.node(child);
    if (!p || !c || (first ? p.firstChild : p.lastChild) === c) return;
    p.insertBefore(c, first ? p.firstChild : null);
  },

  // Writes that change nothing are left out: an element taken over from
  // the page has its texts, attributes and styles already, and rewriting
  // them would lay the page out again.
  web_set_text: function(id, text) {
    var el = WebDom.node(id), t = UTF8ToString(text);
    if (el && el.textContent !== t) el.textContent = t;
  },

  // A caption with its accelerator underlined.
  web_set_caption: function(id, before, letter, after) {
    var el = WebDom.node(id);
    if (el) WebDom.showCaption(el, UTF8ToString(before), UTF8ToString(letter), UTF8ToString(after));
  },

  web_set_attr: function(id, name, value) {
    var el = WebDom.node(id), n = UTF8ToString(name), v = UTF8ToString(value);
    if (!el || el.getAttribute(n) === v) return;
    if (n === 'aria-description' && WebDom.born.indexOf(el) < 0) WebDom.described.push(el);
    el.setAttribute(n, v);
  },

  web_remove_attr: function(id, name) {
    var el = WebDom.node(id), n = UTF8ToString(name);
    if (!el) return;
    if (n === 'aria-description' && el.hasAttribute(n) && WebDom.born.indexOf(el) < 0) WebDom.described.push(el);
    el.removeAttribute(n);
  },

  web_set_style: function(id, name, value) {
    var el = WebDom.node(id), n = UTF8ToString(name), v = UTF8ToString(value);
    if (el && el.style.getPropertyValue(n) !== v) el.style.setProperty(n, v);
  },

  web_set_flag: function(id, name, on) {
    var el = WebDom.node(id), n = UTF8ToString(name);
    if (el && el[n] !== !!on) el[n] = !!on;
  },

  // The focus moves once the step is over (web_focus_now), when the page
  // has all its texts.
  web_focus: function(id) {
    WebDom.later = WebDom.node(id);
  },

  // A control on its way (enterGroup) gets there on its own. One whose
  // description changed in this step gets the focus a frame and a moment
  // later: the browser tells of the change with the focus otherwise, after
  // it, and Orca reads the description twice.
  web_focus_now: function() {
    var el = WebDom.later, described = WebDom.described;
    WebDom.later = null;
    WebDom.described = [];
    WebDom.born = [];
    if (!el || WebDom.entering === el || !el.isConnected) return;
    if (described.indexOf(el) >= 0) WebDom.enterGroup(null, el);
    else el.focus();
  },

  web_enter_group: function(id) {
    var el = WebDom.node(id), group = WebDom.groupOf(el);
    if (el && group) WebDom.enterGroup(group, el);
  },



  web_focused: function(id) {
    var el = WebDom.node(id);
    if (WebDom.later) return el === WebDom.later;
    return el !== null && (document.activeElement === el || WebDom.entering === el);
  },

  // Whether the text fits its box at this size in pixels.
  web_fits: function(id, pixels) {
    var el = WebDom.node(id);
    if (!el) return true;
    // Setting what is already in force would cost a layout for each label.
    var size = pixels / 16 + 'rem', fit = el.style.getPropertyValue('--fit');
    if (fit ? fit !== size : size !== el.style.getPropertyValue('--font-size')) el.style.setProperty('--fit', size);
    // Fitted to the form's boxes: whether a minimum font size overfills
    // them shows once they are.
    if (WebDom.layout() === 'form') WebDom.relayoutSoon();
    return el.scrollWidth <= el.clientWidth && el.scrollHeight <= el.clientHeight;
  },

  web_set_title: function(text) { document.title = UTF8ToString(text); },

  // The form's window: keys and close requests become events.
  web_listen_window: function(id, closeButton) {
    var el = WebDom.node(id), close = WebDom.node(closeButton);
    WebKeys.listen(el, close);
    close.addEventListener('click', function() { WebDom.post(3, id); });
    // Where the browser moved the focus, for the core (the group's is only
    // on the way to an answer).
    el.addEventListener('focusin', function(e) {
      // Somewhere else meanwhile (a click): the way to the answer ends.
      if (WebDom.entering && e.target !== WebDom.entering && e.target !== WebDom.via) WebDom.entered();
      var owner = WebDom.owner(e.target);
      if (e.target !== close && e.target !== WebDom.via && e.target !== WebDom.groupOf(e.target) && owner)
        WebDom.post(5, owner.webId);
    });
    // A key while the focus waits to reach a control (no element has it)
    // is that control's: it gets there at once, and the key with it.
    document.addEventListener('keydown', function(e) {
      var to = WebDom.entering;
      if (!to || WebDom.via || e.target !== document.body) return;
      WebDom.entered();
      var copy = new KeyboardEvent('keydown', e);
      to.dispatchEvent(copy);
      e.stopPropagation();
      if (copy.defaultPrevented) e.preventDefault();
    }, true);
    window.addEventListener('beforeunload', WebDom.beforeUnload);
    // The layout follows the viewport (a phone turned), the pointer and
    // the fonts; the texts are fitted again for the other one.
    var root = document.documentElement;
    WebDom.relayout = function() {
      var was = WebDom.layout(), now = WebDom.chooseLayout(el);
      if (now === was) return;
      if (now === 'flow') root.setAttribute('data-layout', 'flow');
      else root.removeAttribute('data-layout');
      WebDom.post(4, id);
    };
    WebDom.relayoutSoon();
    window.addEventListener('resize', WebDom.relayout);
    matchMedia('(pointer: coarse)').addEventListener('change', WebDom.relayout);
  },

  // A click on a button or a radio button, the keyboard's too.
  web_listen_click: function(id) {
    WebDom.node(id).addEventListener('click', function() { WebDom.post(1, id); });
  },

  web_say: function(region, text) {
    var r = WebDom.node(region);
    if (r) r.textContent = UTF8ToString(text);
  },

  web_wait_event: function(out) {
    return Asyncify.handleSleep(function(wakeUp) {
      var take = function() {
        var e = WebDom.queue.shift();
        var el = WebDom.node(e[1]);
        HEAP32[(out >> 2) + 0] = e[0];
        HEAP32[(out >> 2) + 1] = el ? el.webPeer : 0;
        HEAP32[(out >> 2) + 2] = e[2];
        HEAP32[(out >> 2) + 3] = e[3];
        HEAP32[(out >> 2) + 4] = e[4];
        HEAP32[(out >> 2) + 5] = e[5];
        wakeUp(1);
      };
      if (WebDom.queue.length) take();
      else WebDom.waiter = take;
    });
  },

  web_pending: function() { return WebDom.queue.length; },

  web_box_button: function(before, letter, after, id) {
    WebBox.pending.push({before: UTF8ToString(before), letter: UTF8ToString(letter), after: UTF8ToString(after), id: id});
  },

  web_message_box: function(text, caption, icon) {
    var t = UTF8ToString(text), c = UTF8ToString(caption), i = UTF8ToString(icon);
    var buttons = WebBox.pending;
    WebBox.pending = [];
    return Asyncify.handleSleep(function(wakeUp) {
      WebBox.box(t, c, buttons, i).then(function(id) { queueMicrotask(function() { wakeUp(id); }); });
    });
  },

  web_end: function(words, again) { WebDom.end(UTF8ToString(words), UTF8ToString(again)); },
};

for (var name in webLibrary)
  if (name[0] !== '$') webLibrary[name + '__deps'] = ['$WebDom', '$WebKeys', '$WebBox'];
mergeInto(LibraryManager.library, webLibrary);
