# A text of words built with chr from a fixed generator, then scanned word
# by word with find and slices, and character by character with ord.
def main():
    x = 7
    text = ""
    for w in range(600):
        x = (x * 75 + 74) % 65537
        n = x % 6 + 2
        for k in range(n):
            x = (x * 75 + 74) % 65537
            text = text + chr(97 + x % 26)
        text = text + " "
    words = total = vowels = starts = 0
    short = ""
    for pass_ in range(600):
        p = 0
        q = text.find(" ", p)
        short = ""
        while q >= 0:
            word = text[p:q]
            words = words + 1
            total = (total + ord(word[0]) * len(word)) % 1000000
            if word[:1] == "s":
                starts = starts + 1
            short = short + word[:2]
            p = q + 1
            q = text.find(" ", p)
        for i in range(len(text)):
            c = ord(text[i])
            if c == 97 or c == 101 or c == 105 or c == 111 or c == 117:
                vowels = vowels + 1
    print("scan", len(text), words, total, vowels, starts, len(short))

main()
