#pragma once
// libfprint's virtual readers, driven from the test: the variable names the
// socket the reader listens on once opened; each command goes in its own
// connection, which the reader closes once it has read it.
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class LectorVirtual {
 public:
  // FP_VIRTUAL_DEVICE: enrols and verifies, cannot identify.
  // FP_VIRTUAL_DEVICE_STORAGE: also identifies.
  LectorVirtual(const char* variable, QString ruta) : variable_(variable), ruta_(std::move(ruta)) {
    qputenv(variable_, ruta_.toLocal8Bit());
  }
  ~LectorVirtual() { qunsetenv(variable_); }
  LectorVirtual(const LectorVirtual&) = delete;
  LectorVirtual& operator=(const LectorVirtual&) = delete;

  // Sends one command and waits (running the event loop, where the reader
  // lives) until the reader has read it.
  bool Enviar(const QByteArray& comando) {
    const QByteArray ruta = ruta_.toLocal8Bit();
    sockaddr_un dir{};
    dir.sun_family = AF_UNIX;
    if (ruta.size() >= static_cast<qsizetype>(sizeof dir.sun_path)) return false;
    std::memcpy(dir.sun_path, ruta.constData(), static_cast<size_t>(ruta.size()));
    QDeadlineTimer plazo(5000);
    int s = -1;
    while (!plazo.hasExpired()) {
      s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (s < 0) return false;
      if (::connect(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir) == 0) break;
      ::close(s);
      s = -1;
      QTest::qWait(2);
    }
    if (s < 0) return false;
    bool bien = ::write(s, comando.constData(), static_cast<size_t>(comando.size())) == comando.size();
    while (bien && !plazo.hasExpired()) {
      char b[16];
      const ssize_t n = ::read(s, b, sizeof b);
      if (n == 0) break;
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
      QCoreApplication::processEvents();
      QTest::qWait(1);
    }
    bien = bien && !plazo.hasExpired();
    ::close(s);
    return bien;
  }

 private:
  const char* variable_;
  QString ruta_;
};
