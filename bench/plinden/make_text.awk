# Writes a transliterated Tamil text of about `bytes` bytes to standard output: sentences of
# 6 to 16 words drawn from a made-up vocabulary with a skewed (Zipf-like) frequency, some words
# carrying a doubled sandhi consonant (paTittup) or a capital, separated by blanks, commas and
# full stops. Only letters and separators that plinden and tr both treat alike are used.
# Usage: awk -v bytes=52428800 -v seed=6 -f make_text.awk
BEGIN {
  if (bytes == "") bytes = 52428800
  if (seed == "") seed = 6
  srand(seed)
  nc = split("k c T t p R m n N L l v y zh nd ng nj r s h", consonant, " ")
  nv = split("a aa i ii u uu e ee ai o oo", vowel, " ")
  ns = split("kaL ai ukku il aal um oo aa ee ttu ndtu kiRaan vaan", suffix, " ")
  nsandhi = split("k c t p", sandhi, " ")
  vocabulary = 60000
  for (w = 1; w <= vocabulary; w++) {
    syllables = 1 + int(rand() * 4)
    text = vowel[1 + int(rand() * nv)]
    if (rand() < 0.8) text = ""
    for (s = 0; s < syllables; s++) text = text consonant[1 + int(rand() * nc)] vowel[1 + int(rand() * nv)]
    if (rand() < 0.5) text = text suffix[1 + int(rand() * ns)]
    word[w] = text
  }
  written = 0
  while (written < bytes) {
    n = 6 + int(rand() * 11)
    line = ""
    for (i = 0; i < n; i++) {
      r = rand()
      w = 1 + int(vocabulary * r * r * r)  # frequent words have small numbers
      text = word[w]
      if (rand() < 0.05) text = text sandhi[1 + int(rand() * nsandhi)]
      if (i == 0 && rand() < 0.3) text = toupper(substr(text, 1, 1)) substr(text, 2)
      if (i > 0) line = line (rand() < 0.08 ? ", " : " ")
      line = line text
    }
    line = line "."
    print line
    written += length(line) + 1
  }
}
