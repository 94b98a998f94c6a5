// The keyboard of the web backend: a key on the window's element becomes an
// event for the form, which decides in the loop what it does.
var webKeys = {
  $WebKeys__deps: ['$WebDom'],
  $WebKeys: {
    // Keys as the layer knows them: Windows' virtual key codes for the
    // keys that move or press, the character's code point for the others.
    keyCode: function(e) {
      var named = {Enter: 13, Tab: 9, Escape: 27, ' ': 32, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40};
      if (e.key in named) return named[e.key];
      return e.key.length === 1 ? e.key.codePointAt(0) : 0;
    },

    // The Russian letter of a key on the standard layout, for Alt with a
    // letter while another layout is active.
    russianLetter: function(code) {
      var keys = 'QWERTYUIOP[]ASDFGHJKL;\'ZXCVBNM,.';
      var letters = 'йцукенгшщзхъфывапролджэячсмитьбю';
      var m = /^Key([A-Z])$/.exec(code);
      var c = m ? m[1] : {BracketLeft: '[', BracketRight: ']', Semicolon: ';', Quote: '\'', Comma: ',', Period: '.'}[code];
      var i = c ? keys.indexOf(c) : -1;
      return i >= 0 ? letters.codePointAt(i) : 0;
    },

    // The form's keys, from the window's element and the close button.
    listen: function(el, close) {
      el.addEventListener('keydown', function(e) {
        if (WebDom.boxOpen) return;
        // A key while the focus is on its way to an answer is the answer's.
        var from = e.target, answer = WebDom.entering;
        WebDom.entered();
        if (answer && from === WebDom.groupOf(answer)) from = answer;
        var code = WebKeys.keyCode(e);
        // Space chooses it, as it would have had the answer had the key.
        if (from === answer && code === 32 && !e.altKey && !e.ctrlKey && !e.metaKey) {
          e.preventDefault();
          answer.click();
          return;
        }
        // Enter on the close button presses it, not the form's default button.
        if (from === close && code === 13) return;
        var target = WebDom.owner(from);
        var radio = from.type === 'radio';
        var flags = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.repeat ? 8 : 0) | (e.metaKey ? 16 : 0);
        // The keys the form may take; it decides once the loop has them.
        var ours = ((code === 9 || code === 13) && !e.altKey && !e.ctrlKey && !e.metaKey) ||
                   (code >= 37 && code <= 40 && radio && !e.altKey && !e.ctrlKey && !e.metaKey) ||
                   (e.altKey && !e.ctrlKey && !e.metaKey && code > 32 && code !== 9);
        if (!ours) return;
        e.preventDefault();
        WebDom.post(2, target ? target.webId : 0, code, flags, e.altKey ? WebKeys.russianLetter(e.code) : 0);
      });
    },
  },
};
mergeInto(LibraryManager.library, webKeys);
