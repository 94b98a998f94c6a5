// The web backend's modal box: a dialog over the page, with the keys of a
// desktop's box.
var webBox = {
  $WebBox__deps: ['$WebDom', '$WebKeys'],
  $WebBox: {
    pending: [],  // the buttons of the next box (web_box_button)

    // The modal box: a dialog over the page, its buttons' identifiers
    // those of Windows (IDOK 1, IDYES 6, IDNO 7), Escape the last one's.
    box: function(text, caption, answers, icon) {
      return new Promise(function(resolve) {
        var dialog = WebDom.element('dialog', {className: 'box'});
        var title = WebDom.element('div', {className: 'titlebar'});
        title.appendChild(WebDom.element('h2', {id: 'box-title', textContent: caption}));
        var body = WebDom.element('div', {className: 'box-body'});
        if (icon) {
          var mark = WebDom.element('span', {className: 'box-icon box-icon-' + icon,
                                             textContent: icon === 'question' ? '?' : '!'});
          mark.setAttribute('aria-hidden', 'true');
          body.appendChild(mark);
        }
        body.appendChild(WebDom.element('p', {id: 'box-text', textContent: text}));
        var buttons = WebDom.element('div', {className: 'box-buttons'});
        var escape = answers[answers.length - 1].id;
        // The core gives the focus back to the control that had it, not to
        // the close button that opened the box.
        var done = function(id) {
          dialog.close();
          dialog.remove();
          WebDom.boxOpen = false;
          resolve(id);
        };
        answers.forEach(function(a) {
          var b = document.createElement('button');
          b.type = 'button';
          WebDom.showCaption(b, a.before, a.letter, a.after);
          b.addEventListener('click', function() { done(a.id); });
          buttons.appendChild(b);
        });
        dialog.setAttribute('aria-labelledby', 'box-title');
        dialog.appendChild(title);
        dialog.appendChild(body);
        dialog.appendChild(buttons);
        // Escape answers No (OK for a plain box); Tab stays in the box.
        dialog.addEventListener('cancel', function(e) { e.preventDefault(); done(escape); });
        dialog.addEventListener('keydown', function(e) {
          // A button's letter, by the key on any layout, as the program
          // decides (with Alt or without, as in a desktop's box).
          var id = Module['_web_box_key'](WebKeys.keyCode(e), WebKeys.character(e), WebKeys.russianLetter(e.code),
                                          WebKeys.flags(e));
          if (id) {
            e.preventDefault();
            done(id);
            return;
          }
          // Enter or Space before the first button has the focus is its.
          if (document.activeElement === dialog && (e.key === 'Enter' || e.key === ' ')) {
            e.preventDefault();
            done(answers[0].id);
            return;
          }
          if (e.key !== 'Tab' || e.altKey || e.ctrlKey) return;
          var all = WebDom.tabbables(dialog);
          var at = all.indexOf(document.activeElement);
          e.preventDefault();
          all[((at + (e.shiftKey ? -1 : 1)) % all.length + all.length) % all.length].focus();
        });
        document.body.appendChild(dialog);
        WebDom.boxOpen = true;
        // The box itself takes the focus first, so that a screen reader
        // reads its title and question (the page behind it has left the
        // accessibility tree, and with it what the reader last read), then
        // its first button does.
        dialog.tabIndex = -1;
        dialog.showModal();
        dialog.focus();
        requestAnimationFrame(function() {
          setTimeout(function() {
            if (document.activeElement === dialog) buttons.firstChild.focus();
          }, 150);
        });
      });
    },
  },
};
mergeInto(LibraryManager.library, webBox);
