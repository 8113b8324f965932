// One writer per profile: an exclusive lock (flock) on a file, held for the life of the object
// (and so of the process). The kernel drops it when the process ends, however it ends.
#pragma once
#include <string>

namespace rendopak {

class Bloqueo {
public:
  enum class Resultado { tomado, ocupado, fallo };

  Bloqueo() = default;
  ~Bloqueo();
  Bloqueo(const Bloqueo&) = delete;
  Bloqueo& operator=(const Bloqueo&) = delete;

  // Creates the file (0600) when missing; never waits. `ocupado`: another holder has it.
  Resultado tomar(const std::string& ruta);
  // The errno of a `fallo`.
  int error() const { return error_; }
  int descriptor() const { return fd_; }

private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace rendopak
