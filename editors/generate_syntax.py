#!/usr/bin/env python3
"""Writes the editors' syntax files of qor from the lexer's own rules, so
that they cannot drift from the language: a GtkSourceView language file
(GNOME Text Editor, gedit) and a KSyntaxHighlighting definition (Kate,
KDevelop, Qt Creator).

    generate_syntax.py LEXER.l OUT_DIR

Every rule of frontend/lexer.l that starts with a quoted word is a keyword;
the comment "Keywords: KIND" above a group of rules gives the kind of the
keywords below it (statements, operators, functions, gui, constants). The
rules before the first such comment are the comments (rem, doc) and import.
"""
import os
import re
import sys
from xml.sax.saxutils import escape

KINDS = ("statements", "operators", "functions", "gui", "constants")
COMMENT_WORDS = ("rem", "doc", "docu", "documentation")
WORD = re.compile(r"^[a-z][a-z0-9_-]*\$?$")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
MARK = re.compile(r"/\*\s*Keywords:\s*(\w+)\s*\*/")


def rule_pattern(line):
    """The pattern of a rule line: up to the first blank outside quotes and
    brackets."""
    quoted = bracket = False
    for i, c in enumerate(line):
        if quoted:
            quoted = c != '"' or line[i - 1] == "\\"
        elif c == '"':
            quoted = True
        elif c == "[":
            bracket = True
        elif c == "]":
            bracket = False
        elif c in " \t" and not bracket:
            return line[:i]
    return line.rstrip("\n")


def keywords(lexer_text):
    """(kind, words) for every keyword rule: words are the quoted words of
    its pattern in order ("end"{WS}+"if" gives end, if)."""
    rules = lexer_text.split("\n%%\n")[1]
    kind = None
    found = []
    for line in rules.split("\n"):
        mark = MARK.search(line)
        if mark:
            kind = mark.group(1)
            if kind not in KINDS:
                sys.exit(f"generate_syntax.py: unknown keyword kind '{kind}'")
            continue
        for words in rule_keywords(line):
            if kind is None:
                found.append(("comments" if words[0] in COMMENT_WORDS else "statements", words))
            else:
                found.append((kind, words))
    return found


def rule_keywords(line):
    """The keyword forms of one rule line: ("a"|"b")... gives a and b,
    "a""b"?... gives a and ab, any other quoted words one form."""
    if not line.startswith(('"', '("')):
        return []
    pattern = rule_pattern(line)
    choice = re.match(r'^\(((?:"\w+"\|?)+)\)', pattern)
    if choice:
        return [[w] for w in QUOTED.findall(choice.group(1))]
    optional = re.match(r'^"(\w+)""(\w+)"\?', pattern)
    if optional:
        return [[optional.group(1)], [optional.group(1) + optional.group(2)]]
    words = [w for w in QUOTED.findall(pattern) if WORD.match(w)]
    return [words] if words else []


def by_kind(found, kind):
    """The distinct keyword forms of a kind, in the order of the lexer."""
    forms = []
    for k, words in found:
        if k == kind and words not in forms:
            forms.append(words)
    return forms


def lang_regex(words):
    return r"\s+".join(re.escape(w).replace(r"\-", "-") for w in words)


GTK_STYLES = (("statements", "Statement", "def:keyword"),
              ("operators", "Operator", "def:operator"),
              ("functions", "Built-in function", "def:builtin"),
              ("gui", "GUI statement", "def:type"),
              ("constants", "Constant", "def:special-constant"))


def gtksourceview(found):
    comment_words = "|".join(w[0] for w in by_kind(found, "comments"))
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- qor for GtkSourceView (GNOME Text Editor, gedit); made by",
           "     editors/generate_syntax.py from the lexer's rules. -->",
           '<language id="qor" name="qor" version="2.0" _section="Source">',
           "  <metadata>",
           '    <property name="mimetypes">text/x-qor</property>',
           '    <property name="globs">*.qor</property>',
           '    <property name="line-comment-start">//</property>',
           "  </metadata>",
           "  <styles>",
           '    <style id="comment" name="Comment" map-to="def:comment"/>',
           '    <style id="string" name="String" map-to="def:string"/>',
           '    <style id="escape" name="Escaped character" map-to="def:special-char"/>',
           '    <style id="number" name="Number" map-to="def:number"/>']
    for kind, name, style in GTK_STYLES:
        out.append(f'    <style id="{kind}" name="{name}" map-to="{style}"/>')
    out += ["  </styles>",
            '  <default-regex-options case-sensitive="false"/>',
            "  <definitions>",
            '    <context id="comment" style-ref="comment" end-at-line-end="true" class="comment">',
            "      <start>^\\s*[#']|//|(?&lt;![\\w$.])(" + comment_words + ")(?=\\s|$)</start>",
            "    </context>",
            '    <context id="string" style-ref="string" end-at-line-end="true" class="string">',
            '      <start>"</start>',
            '      <end>"</end>',
            "      <include>",
            '        <context id="escape" style-ref="escape"><match>\\\\.</match></context>',
            "      </include>",
            "    </context>",
            '    <context id="number" style-ref="number">',
            "      <match>(?&lt;![\\w$.])([0-9]+\\.?[0-9]*|\\.[0-9]+)(e[+-]?[0-9]+)?(?![\\w$])</match>",
            "    </context>"]
    for kind, _, _ in GTK_STYLES:
        out.append(f'    <context id="{kind}" style-ref="{kind}">')
        out.append("      <prefix>(?&lt;![\\w$.])</prefix>")
        out.append("      <suffix>(?![\\w$])</suffix>")
        for words in by_kind(found, kind):
            out.append(f"      <keyword>{escape(lang_regex(words))}</keyword>")
        out.append("    </context>")
    out += ['    <context id="qor" class="no-spell-check">',
            "      <include>",
            '        <context ref="comment"/>',
            '        <context ref="string"/>']
    out += [f'        <context ref="{kind}"/>' for kind, _, _ in GTK_STYLES]
    out += ['        <context ref="number"/>',
            "      </include>",
            "    </context>",
            "  </definitions>",
            "</language>", ""]
    return "\n".join(out)


KDE_STYLES = (("statements", "Statement", "dsControlFlow"),
              ("operators", "Operator", "dsOperator"),
              ("functions", "Built-in Function", "dsBuiltIn"),
              ("gui", "GUI Statement", "dsFunction"),
              ("constants", "Constant", "dsConstant"))


def ksyntaxhighlighting(found):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!DOCTYPE language>",
           "<!-- qor for KSyntaxHighlighting (Kate, KDevelop, Qt Creator); made by",
           "     editors/generate_syntax.py from the lexer's rules. -->",
           '<language name="qor" section="Sources" version="1" kateversion="5.0" extensions="*.qor"',
           '          mimetype="text/x-qor" casesensitive="0" author="the qor developers" license="MIT">',
           "  <highlighting>"]
    for kind, _, _ in KDE_STYLES:
        out.append(f'    <list name="{kind}">')
        items = []
        for words in by_kind(found, kind):
            items += [w for w in words if w not in items]
        out += [f"      <item>{escape(w)}</item>" for w in items]
        out.append("    </list>")
    out += ["    <contexts>",
            '      <context name="Normal" attribute="Normal Text" lineEndContext="#stay">',
            '        <RegExpr attribute="Comment" context="Comment" String="^\\s*[#\']"/>',
            '        <Detect2Chars attribute="Comment" context="Comment" char="/" char1="/"/>']
    for words in by_kind(found, "comments"):
        out.append(f'        <WordDetect attribute="Comment" context="Comment" String="{words[0]}" insensitive="true"/>')
    out.append('        <DetectChar attribute="String" context="String" char="&quot;"/>')
    for kind, name, _ in KDE_STYLES:
        out.append(f'        <keyword attribute="{name}" context="#stay" String="{kind}"/>')
    out += ['        <Float attribute="Number" context="#stay"/>',
            '        <Int attribute="Number" context="#stay"/>',
            "      </context>",
            '      <context name="Comment" attribute="Comment" lineEndContext="#pop"/>',
            '      <context name="String" attribute="String" lineEndContext="#pop">',
            '        <RegExpr attribute="Escape" context="#stay" String="\\\\."/>',
            '        <DetectChar attribute="String" context="#pop" char="&quot;"/>',
            "      </context>",
            "    </contexts>",
            "    <itemDatas>",
            '      <itemData name="Normal Text" defStyleNum="dsNormal"/>',
            '      <itemData name="Comment" defStyleNum="dsComment"/>',
            '      <itemData name="String" defStyleNum="dsString"/>',
            '      <itemData name="Escape" defStyleNum="dsSpecialChar"/>',
            '      <itemData name="Number" defStyleNum="dsDecVal"/>']
    out += [f'      <itemData name="{name}" defStyleNum="{style}"/>' for _, name, style in KDE_STYLES]
    out += ["    </itemDatas>",
            "  </highlighting>",
            "  <general>",
            '    <comments><comment name="singleLine" start="//"/></comments>',
            '    <keywords casesensitive="0" weakDeliminator="$-"/>',
            "  </general>",
            "</language>", ""]
    return "\n".join(out)


def main():
    lexer, out_dir = sys.argv[1], sys.argv[2]
    with open(lexer, encoding="utf-8") as f:
        found = keywords(f.read())
    os.makedirs(out_dir, exist_ok=True)
    for name, text in (("qor.lang", gtksourceview(found)), ("qor.xml", ksyntaxhighlighting(found))):
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
