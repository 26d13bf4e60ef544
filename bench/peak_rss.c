/* peak_rss RUNS INPUT PROGRAM: runs PROGRAM RUNS times with the file INPUT
 * as its standard input and its output discarded, and prints the smallest
 * peak resident set size seen, in KiB. The smallest is the program's own
 * need; larger readings are noise from the machine. The program runs with an
 * empty environment, as its size moves the figure. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static long peak_kib_of_one_run(const char* input, const char* program) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int in = open(input, O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0) _exit(127);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    char* const no_environment[] = {NULL};
    execle(program, program, (char*)NULL, no_environment);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  return usage.ru_maxrss;
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: %s RUNS INPUT PROGRAM\n", argv[0]);
    return 2;
  }
  const int runs = atoi(argv[1]);
  long smallest = -1;
  for (int i = 0; i < runs; ++i) {
    const long kib = peak_kib_of_one_run(argv[2], argv[3]);
    if (kib < 0) {
      fprintf(stderr, "%s failed\n", argv[3]);
      return 1;
    }
    if (smallest < 0 || kib < smallest) smallest = kib;
  }
  printf("%ld\n", smallest);
  return 0;
}
