-- Two-dimensional arrays (tables of rows): a matrix product, its transpose
-- and a checksum.
local n = 90
local a, b, c = {}, {}, {}
for i = 1, n do a[i], b[i], c[i] = {}, {}, {} end
for i = 1, n do
  for j = 1, n do
    a[i][j] = (i * j) % 7 + 1
    b[i][j] = (i + j) % 5
  end
end
for r = 1, 10 do
  for i = 1, n do
    for j = 1, n do
      local s = 0
      for k = 1, n do
        s = s + a[i][k] * b[k][j]
      end
      c[i][j] = s
    end
  end
  for i = 1, n do
    for j = 1, n do
      b[j][i] = c[i][j] % 9
    end
  end
end
local sum = 0
for i = 1, n do
  sum = sum + c[i][i] + c[i][n + 1 - i]
end
print("matrix " .. sum .. " " .. c[1][1] .. " " .. c[n][n])
