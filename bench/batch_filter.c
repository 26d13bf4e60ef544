/* The reference for the batch mode: reads "a b c" lines with fgets and
 * strtol, runs a 64-bit extended Euclid and prints "x0 y0 | b/g -a/g" (or
 * "no solution") with printf. What a careful C programmer writes first. */
#include <stdio.h>
#include <stdlib.h>

int main(void) {
  char line[256];
  while (fgets(line, sizeof line, stdin) != NULL) {
    char* end = NULL;
    const long long a = strtol(line, &end, 10);
    const long long b = strtol(end, &end, 10);
    const long long c = strtol(end, &end, 10);
    /* old_r = a*s + b*t throughout. */
    long long old_r = a, r = b, old_s = 1, s = 0, old_t = 0, t = 1;
    while (r != 0) {
      const long long q = old_r / r;
      long long tmp = old_r - q * r;
      old_r = r;
      r = tmp;
      tmp = old_s - q * s;
      old_s = s;
      s = tmp;
      tmp = old_t - q * t;
      old_t = t;
      t = tmp;
    }
    const long long g = old_r;
    if (g == 0 ? c != 0 : c % g != 0) {
      puts("no solution");
      continue;
    }
    if (g == 0) {
      puts("0 0 | 1 0 | 0 1");
      continue;
    }
    printf("%lld %lld | %lld %lld\n", old_s * (c / g), old_t * (c / g), b / g, -(a / g));
  }
  return 0;
}
