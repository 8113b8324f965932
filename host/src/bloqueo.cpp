#include "bloqueo.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace rendopak {

Bloqueo::~Bloqueo() {
  if (fd_ >= 0) ::close(fd_);
}

Bloqueo::Resultado Bloqueo::tomar(const std::string& ruta) {
  if (fd_ >= 0) return Resultado::tomado;
  // Close-on-exec: the web view's helper processes must not inherit it and outlive us holding it.
  const int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error_ = errno;
    return Resultado::fallo;
  }
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r != 0) {
    error_ = errno;
    ::close(fd);
    return error_ == EWOULDBLOCK ? Resultado::ocupado : Resultado::fallo;
  }
  fd_ = fd;
  error_ = 0;
  return Resultado::tomado;
}

}  // namespace rendopak
