// The floor of the export figure: what a safe save of a text in CP932 must do, and nothing
// more. It reads the UTF-8 text, converts it with iconv to CP932 a buffer at a time, writes it
// to a temporary file in the target's folder, syncs that to disk and renames it over the
// target, so that a crash never leaves half a file where a whole one was.
//
//   bench_safesave <UTF-8 source> <target>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool readAll(const char* path, std::string& text)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0)
        return false;
    text.resize(std::size_t(info.st_size));
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = read(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            close(fd);
            return false;
        }
        done += std::size_t(n);
    }
    close(fd);
    return true;
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <UTF-8 source> <target>\n", argv[0]);
        return 2;
    }
    std::string text;
    if (!readAll(argv[1], text))
        return 3;
    const std::string target = argv[2];
    const std::size_t slash = target.rfind('/');
    std::string temporary =
        (slash == std::string::npos ? std::string(".") : target.substr(0, slash)) + "/.safesave-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return 4;

    const iconv_t cp932 = iconv_open("CP932", "UTF-8");
    if (cp932 == iconv_t(-1))
        return 5;
    std::vector<char> buffer(64 * 1024);
    char* in = text.data();
    std::size_t inLeft = text.size();
    bool ok = true;
    while (ok && inLeft > 0) {
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t converted = iconv(cp932, &in, &inLeft, &out, &outLeft);
        ok = (converted != std::size_t(-1) || errno == E2BIG) &&
             writeAll(fd, buffer.data(), buffer.size() - outLeft);
    }
    iconv_close(cp932);
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return 6;
    }
    return 0;
}
