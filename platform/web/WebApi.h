// The functions of the page's side (library_web.js). Elements are numbers;
// texts are UTF-8.
#pragma once

extern "C" {
// A new element with a class, inside the parent element (0: the page's
// desktop); it carries peer back in the events it causes.
int web_create(const char* tag, const char* cls, int parent, void* peer);
// The element the page already holds under key (its start page), taken
// over where it stands; a new one as web_create makes it where none is.
int web_take(const char* key, const char* tag, const char* cls, int parent, void* peer);
void web_destroy(int id);
// Moves child into parent, first or last.
void web_adopt(int parent, int child, bool first);
void web_set_text(int id, const char* text);
// A caption whose accelerator, the letter between before and after, shows
// underlined; letter is empty for none.
void web_set_caption(int id, const char* before, const char* letter, const char* after);
void web_set_attr(int id, const char* name, const char* value);
void web_remove_attr(int id, const char* name);
void web_set_style(int id, const char* name, const char* value);
// A boolean property of the element: hidden, disabled, checked.
void web_set_flag(int id, const char* name, bool on);
// The focus moves there once the step is over (web_focus_now).
void web_focus(int id);
void web_focus_now();

bool web_focused(int id);
bool web_fits(int id, int pixels);
void web_set_title(const char* text);
void web_listen_window(int id, int closeButton);
void web_listen_click(int id);
// The polite live region says the text.
void web_say(int region, const char* text);
// The focus goes to the answer through its group (enterGroup).
void web_enter_group(int answer);
// Sleeps until the user does something: kind, peer, key, flags,
// character, letter (a key's, TKeyEvent).
void web_wait_event(int* event);
int web_pending();
// A button of the next box, its caption split around its accelerator, and
// the identifier it answers with.
void web_box_button(const char* before, const char* letter, const char* after, int id);
// Sleeps until the box is answered, with its buttons given before; returns
// the identifier of the one that answered.
int web_message_box(const char* text, const char* caption, const char* icon);
// The program has ended: the page shows these words in its place, and a
// button of that caption that starts a new run.
void web_end(const char* words, const char* again);
}
