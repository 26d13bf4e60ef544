/* The cheapest program that holds the same all-default dialogue: three
 * line reads and the fixed transcript written with fputs. The whole-program
 * cost of ldesolve is measured against it. */
#include <stdio.h>

/* Plays a fixed question-and-answer transcript whose text never depends on what is typed. Each
   call of read_line takes at most 39 characters into a local buffer and drops them; the rest of a
   longer line waits for the next call. At end of input the buffer becomes an empty string and the
   dialogue goes on. */
static void read_line(void) {
  char line[40];
  if (fgets(line, sizeof line, stdin) == NULL) line[0] = '\0';
}

int main(void) {
  fputs("SOLUTION OF LINEAR DIOPHANTINE EQUATIONS\n", stdout);
  fputs("\n", stdout);
  fputs("Find integer x and y to satisfy the equation: ax + by = c\n", stdout);
  fputs("where a,b, and c are integers.\n", stdout);
  fputs("c must be evenly divisible by the gcd of a and b for a solution.\n", stdout);
  fputs("\n", stdout);
  fputs("Integer value of a [172] ? ", stdout);
  /* The prompt has no newline, so without a flush it could sit in the buffer while the program
     waits for input. */
  fflush(stdout);
  read_line();
  fputs("Integer value of b [20] ? ", stdout);
  fflush(stdout);
  read_line();
  fputs("Integer value of c [1,000] ? ", stdout);
  fflush(stdout);
  read_line();
  fputs("\n", stdout);
  /* With gcd 4, a step of k adds 20/4 = 5 to x and takes 172/4 = 43 from y. */
  fputs("x = 500 + k*(5), y = -4250 - k*(43)  (k integer)\n", stdout);
  fputs("\n", stdout);
  fputs("Some sample solutions:\n", stdout);
  fputs("k=-4: (172)*(480) + (20)*(-4078) = 1000\n", stdout);
  fputs("k=-3: (172)*(485) + (20)*(-4121) = 1000\n", stdout);
  fputs("k=-2: (172)*(490) + (20)*(-4164) = 1000\n", stdout);
  fputs("k=-1: (172)*(495) + (20)*(-4207) = 1000\n", stdout);
  fputs("k=+0: (172)*(500) + (20)*(-4250) = 1000\n", stdout);
  fputs("k=+1: (172)*(505) + (20)*(-4293) = 1000\n", stdout);
  fputs("k=+2: (172)*(510) + (20)*(-4336) = 1000\n", stdout);
  fputs("k=+3: (172)*(515) + (20)*(-4379) = 1000\n", stdout);
  fputs("k=+4: (172)*(520) + (20)*(-4422) = 1000\n", stdout);
  return 0;
}
