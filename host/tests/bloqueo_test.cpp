// The single-writer lock on the profile.
#include "bloqueo.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using rendopak::Bloqueo;

namespace {

// Removes the folder in its destructor, so it also goes away when a failed ASSERT leaves the test
// early.
struct Carpeta {
  fs::path ruta;
  Carpeta() {
    char plantilla[] = "/tmp/bloqueo-prueba-XXXXXX";
    ruta = mkdtemp(plantilla);
  }
  ~Carpeta() { fs::remove_all(ruta); }
};

// Whether a separate process can take the lock right now.
bool otroProcesoLoToma(const std::string& ruta) {
  // The child leaves by _exit, which skips the test framework's cleanup and the flushing of output
  // buffers copied from the parent. Its lock ends with it, so after a true result the lock is free
  // again.
  const pid_t hijo = fork();
  if (hijo == 0) {
    Bloqueo b;
    _exit(b.tomar(ruta) == Bloqueo::Resultado::tomado ? 0 : 1);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

}  // namespace

TEST(Bloqueo, UnoSoloALaVez) {
  Carpeta c;
  const std::string ruta = (c.ruta / "rendopak.lock").string();
  auto primero = std::make_unique<Bloqueo>();
  ASSERT_EQ(primero->tomar(ruta), Bloqueo::Resultado::tomado);
  EXPECT_EQ(fs::status(ruta).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(fcntl(primero->descriptor(), F_GETFD) & FD_CLOEXEC, 0) << "not inherited by child programs";

  Bloqueo segundo;  // another open of the same file, as a second copy of the program would do
  // Refused even within one process: the lock belongs to the open file. Classic fcntl record locks
  // belong to the process and would let this second attempt succeed.
  EXPECT_EQ(segundo.tomar(ruta), Bloqueo::Resultado::ocupado);
  EXPECT_FALSE(otroProcesoLoToma(ruta));

  // Destroying the object releases the lock. `segundo` can then be tried again, as its earlier
  // refusal left it usable.
  primero.reset();
  EXPECT_TRUE(otroProcesoLoToma(ruta));
  EXPECT_EQ(segundo.tomar(ruta), Bloqueo::Resultado::tomado);
  EXPECT_EQ(segundo.tomar(ruta), Bloqueo::Resultado::tomado) << "taking it again keeps it";
  EXPECT_FALSE(otroProcesoLoToma(ruta));
}

TEST(Bloqueo, SeSueltaAlTerminarElProceso) {
  Carpeta c;
  const std::string ruta = (c.ruta / "rendopak.lock").string();
  int tubo[2];
  ASSERT_EQ(pipe(tubo), 0);
  const pid_t hijo = fork();
  if (hijo == 0) {
    Bloqueo b;
    const char listo = b.tomar(ruta) == Bloqueo::Resultado::tomado ? '1' : '0';
    (void)!write(tubo[1], &listo, 1);
    pause();  // killed below, without any chance to let go of the lock itself
    _exit(0);
  }
  char listo = 0;
  // Blocks until the child has tried to take the lock, so the check below cannot run too early.
  ASSERT_EQ(read(tubo[0], &listo, 1), 1);
  ASSERT_EQ(listo, '1');
  Bloqueo mio;
  EXPECT_EQ(mio.tomar(ruta), Bloqueo::Resultado::ocupado);
  kill(hijo, SIGKILL);
  // The signal only starts the end of the child; waiting for it ensures its descriptors are closed
  // before the lock is tried again.
  waitpid(hijo, nullptr, 0);
  EXPECT_EQ(mio.tomar(ruta), Bloqueo::Resultado::tomado);
  close(tubo[0]);
  close(tubo[1]);
}

// A missing folder is reported as a failure with its errno, not as a lock held by someone else,
// and the folder is not created.
TEST(Bloqueo, CarpetaInexistente) {
  Carpeta c;
  Bloqueo b;
  EXPECT_EQ(b.tomar((c.ruta / "no-existe" / "rendopak.lock").string()), Bloqueo::Resultado::fallo);
  EXPECT_EQ(b.error(), ENOENT);
}
