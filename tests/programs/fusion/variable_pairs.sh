# Arithmetic of two variables done as one operation, its result pushed or
# assigned, in a loop that runs as one: a division by zero goes on with the
# largest number, a power without a real value stops with the error at its
# line, after what the passes before it printed. One small program per
# row, each printing its output, messages and status.
row() {
    printf '%s\n' "$2" > "$1.qor"
    "$QOR" "$1.qor" 2>&1
    echo "$1: status $?"
}
row division 'a = 6
for i = 1 to 6
  b = 3 - i
  q = a / b
  print q, " ", a / b, " ", a * b - a, " ";
next i
print'
row power_assigned 'c = 0.5
for i = 1 to 6
  b = 3 - i
  q = b ^ c
  print q, " ";
next i'
row power_pushed 'c = 0.5
for i = 1 to 6
  b = 3 - i
  print b ^ c + 1, " ";
next i'
