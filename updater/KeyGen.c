/* Generates the release signing key pair of a build folder (run once, when the build folder
 * is configured): the secret key (64 bytes, mode 0600) and the public key (32 bytes). The
 * secret key never leaves the build folder. */
#include <fcntl.h>
#include <sodium.h>
#include <stdio.h>
#include <unistd.h>

static int writeKey(const char* path, const unsigned char* bytes, size_t size, mode_t mode) {
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return 0;
    int ok = write(fd, bytes, size) == (ssize_t)size;
    ok = (fsync(fd) == 0) && ok;
    ok = (close(fd) == 0) && ok;
    return ok;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: keygen SECRET-KEY-FILE PUBLIC-KEY-FILE\n");
        return 2;
    }
    if (sodium_init() < 0) return 1;
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    if (crypto_sign_keypair(pk, sk) != 0) return 1;
    int ok = writeKey(argv[1], sk, sizeof sk, 0600) && writeKey(argv[2], pk, sizeof pk, 0644);
    sodium_memzero(sk, sizeof sk);
    if (!ok) {
        unlink(argv[1]);
        unlink(argv[2]);
        fprintf(stderr, "keygen: cannot write the key files\n");
        return 1;
    }
    return 0;
}
