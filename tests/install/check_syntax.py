#!/usr/bin/env python3
"""Checks that the editors' syntax files highlight every keyword of the
lexer: each keyword form of frontend/lexer.l's rules must be
matched whole by a keyword or comment pattern of the GtkSourceView file, and
each of its words must be a keyword or comment word of the
KSyntaxHighlighting file. Both files must be well-formed XML.

    check_syntax.py SOURCE_DIR QOR.lang QOR.xml
"""
import os
import re
import sys
import xml.etree.ElementTree as ET



def lexer_keywords(source, path):
    """The keyword forms of the lexer's rules, as the generator reads them
    ("end"{WS}+"if" gives ["end", "if"])."""
    sys.path.insert(0, os.path.join(source, "editors"))
    from generate_syntax import keywords
    return [words for _, words in keywords(open(path, encoding="utf-8").read())]


def gtk_patterns(path):
    root = ET.parse(path).getroot()
    texts = [e.text for e in root.iter() if e.tag in ("keyword", "start", "match") and e.text]
    return [re.compile(t.replace("\\%[", r"\b").replace("\\%]", r"\b"), re.I) for t in texts]


def kde_words(path):
    root = ET.parse(path).getroot()
    words = {e.text.lower() for e in root.iter("item") if e.text}
    words |= {e.get("String").lower() for e in root.iter("WordDetect")}
    return words


def main():
    source, lang, kde = sys.argv[1:4]
    keywords = lexer_keywords(source, os.path.join(source, "frontend", "lexer.l"))
    patterns, words = gtk_patterns(lang), kde_words(kde)
    missing = 0
    for form in keywords:
        text = " ".join(form)
        if not any(p.fullmatch(text) for p in patterns):
            print(f"qor.lang does not highlight '{text}'")
            missing += 1
        for w in form:
            if w not in words:
                print(f"qor.xml does not highlight '{w}'")
                missing += 1
    print(f"{len(keywords)} keyword forms, {missing} missing")
    return 1 if missing or not keywords else 0


if __name__ == "__main__":
    sys.exit(main())
