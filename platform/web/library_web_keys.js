// The keyboard of the web backend: the program says at once which keys on
// the window's element are the form's (web_takes_key); the page keeps only
// those from the browser and queues them for the form, which acts in the
// loop. Every other key is the browser's.
var webKeys = {
  $WebKeys__deps: ['$WebDom'],
  $WebKeys: {
    // The key as the layer knows it: Windows' virtual key code of the keys
    // that move or press, 0 for the others, whose character goes apart.
    keyCode: function(e) {
      var named = {Enter: 13, Tab: 9, Escape: 27, ' ': 32, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40};
      return named[e.key] || 0;
    },

    // The character the key typed, 0 for none (a named key, a dead key).
    character: function(e) {
      if (WebKeys.keyCode(e)) return 0;
      var c = e.key.codePointAt(0);
      return c !== undefined && String.fromCodePoint(c) === e.key ? c : 0;
    },

    // The Russian letter of a key on the standard layout, for the
    // accelerators while another layout is active.
    russianLetter: function(code) {
      var keys = 'QWERTYUIOP[]ASDFGHJKL;\'ZXCVBNM,.`';
      var letters = 'йцукенгшщзхъфывапролджэячсмитьбюё';
      var m = /^Key([A-Z])$/.exec(code);
      var c = m ? m[1] : {BracketLeft: '[', BracketRight: ']', Semicolon: ';', Quote: '\'', Comma: ',', Period: '.',
                          Backquote: '`'}[code];
      var i = c ? keys.indexOf(c) : -1;
      return i >= 0 ? letters.codePointAt(i) : 0;
    },

    // kShift, kControl, kAlt, kRepeat, kMeta (WebKeyboard.h).
    flags: function(e) {
      return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.repeat ? 8 : 0) | (e.metaKey ? 16 : 0);
    },

    // The form's keys, from the window's element and its close button.
    listen: function(el, close) {
      el.addEventListener('keydown', function(e) {
        if (WebDom.boxOpen) return;
        // A key while the focus is on its way to an answer is the answer's.
        var from = e.target, answer = WebDom.entering;
        WebDom.entered();
        if (answer && from === WebDom.groupOf(answer)) from = answer;
        var target = WebDom.owner(from);
        var key = WebKeys.keyCode(e), character = WebKeys.character(e), letter = WebKeys.russianLetter(e.code);
        // kFrame: the close button is the page's, not a control of the form.
        var flags = WebKeys.flags(e) | (from === close ? 32 : 0);
        if (!Module['_web_takes_key'](target ? target.webPeer : 0, key, character, letter, flags)) return;
        e.preventDefault();
        WebDom.post(2, target ? target.webId : 0, key, flags, character, letter);
      });
    },
  },
};
mergeInto(LibraryManager.library, webKeys);
