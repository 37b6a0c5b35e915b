// Sorts the attribute words of a GUI source line and reports the ones left over.
#include "tools/gui_source_attributes.h"

// Reads every word from `first` on. Bad words are reported and dropped instead of stopping the
// read.
GuiAttributes::GuiAttributes(const SourceLine& line, size_t first, GuiSourceFaults& faults)
    : line(line), faults(faults) {
    for (size_t i = first; i < line.words.size(); ++i) {
        const SourceWord& w = line.words[i];
        Entry e;
        const size_t eq = w.raw.find('=');
        // A quoted word with no raw part is a text standing alone, not a key="..." attribute.
        if (w.quoted && w.raw.empty()) {
            faults.add(line.place, "a text `\"" + w.text + "\"` out of place");
            continue;
        }
        if (eq == std::string::npos) {
            e.key = w.raw;
        } else {
            e.key = w.raw.substr(0, eq);
            e.hasValue = true;
            e.quoted = w.quoted;
            // A quoted value is taken from the text's contents. An unquoted value is taken as the
            // raw characters after the first '='.
            e.value = w.quoted ? w.text : w.raw.substr(eq + 1);
        }
        // A word is a repeat only when both key and hasValue match, so `disabled` and
        // `disabled=...` can stand on the same line.
        if (find(e.key.c_str(), e.hasValue)) {
            faults.add(line.place, "repeated attribute `" + e.key + "`");
            continue;
        }
        entries.push_back(std::move(e));
    }
}

GuiAttributes::Entry* GuiAttributes::find(const char* key, bool hasValue) {
    for (Entry& e : entries)
        if (e.key == key && e.hasValue == hasValue) return &e;
    return nullptr;
}

const std::string* GuiAttributes::value(const char* key, bool required) {
    Entry* e = find(key, true);
    if (!e) {
        if (required) faults.add(line.place, std::string("missing attribute `") + key + "=`");
        return nullptr;
    }
    // Marks the entry as taken, so finish does not report it.
    e->taken = true;
    return &e->value;
}

bool GuiAttributes::bare(const char* word) {
    Entry* e = find(word, false);
    if (e) e->taken = true;
    return e != nullptr;
}

bool GuiAttributes::quoted(const char* key) {
    const Entry* e = find(key, true);
    return e && e->quoted;
}

// Words without '=' are reported as unexpected words, and key= words as unknown attributes.
void GuiAttributes::finish() {
    for (const Entry& e : entries) {
        if (e.taken) continue;
        faults.add(line.place, e.hasValue ? "unknown attribute `" + e.key + "=`" : "unexpected word `" + e.key + "`");
    }
}
