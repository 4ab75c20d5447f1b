#include "cifrado/SecretosInstalacion.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <sodium.h>

#include <array>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "archivos/IdentidadArchivo.h"
#include "entorno/EntornoVelmora.h"

namespace {
constexpr char kPrefijo[] = "vsb1:";

bool iniciarSodium() {
  static const bool ok = sodium_init() >= 0;
  return ok;
}

// The key as last read, with the file it came from. Every value sealed or
// opened needs the key, and reading the file each time cost more than the
// cipher: it is read again only when the file's identity changed or could
// not yet be trusted (a file written in the very moment it was read), so a
// key imported or removed while the program runs is used from the next
// value on. Kept in locked memory, wiped when it gives way.
struct ClaveLeida {
  QString ruta;
  IdentidadArchivo identidad;
  bool confiable = false;
  bool valida = false;
  unsigned char bytes[crypto_secretbox_KEYBYTES];
};

ClaveLeida& claveLeida() {
  static ClaveLeida* const c = [] {
    auto* n = new ClaveLeida;
    sodium_mlock(n->bytes, sizeof n->bytes);
    return n;
  }();
  return *c;
}

std::optional<QByteArray> leerClave(const QString& ruta) {
  ClaveLeida& c = claveLeida();
  const auto id = IdentidadArchivo::De(ruta);
  if (!id) return std::nullopt;
  if (c.valida && c.confiable && c.ruta == ruta && c.identidad == *id)
    return QByteArray(reinterpret_cast<const char*>(c.bytes), sizeof c.bytes);
  const timespec antes = IdentidadArchivo::Ahora();
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  struct stat st {};
  const bool examinado = ::fstat(f.handle(), &st) == 0;
  const QByteArray k = f.readAll();
  c.valida = false;
  sodium_memzero(c.bytes, sizeof c.bytes);
  if (k.size() != crypto_secretbox_KEYBYTES) return std::nullopt;
  if (examinado) {
    c.ruta = ruta;
    c.identidad = IdentidadArchivo(st);
    c.confiable = c.identidad.Confiable(antes);
    std::memcpy(c.bytes, k.constData(), sizeof c.bytes);
    c.valida = true;
  }
  return k;
}
// Standard base64 with its padding into bytes; false for anything else. A
// sealed text is nonce and cipher text, nothing secret, so a plain table
// does, which look-ups over many stored values need to be quick.
bool desdeBase64(QStringView texto, QByteArray& bytes) {
  static const auto tabla = [] {
    std::array<qint8, 128> t{};
    t.fill(-1);
    const char* alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (qint8 i = 0; i < 64; ++i) t[static_cast<size_t>(alfabeto[i])] = i;
    return t;
  }();
  if (texto.size() % 4 != 0) return false;
  qsizetype relleno = 0;
  while (relleno < 2 && relleno < texto.size() && texto[texto.size() - 1 - relleno] == u'=') ++relleno;
  const qsizetype n = texto.size() - relleno;
  bytes.resize(texto.size() / 4 * 3 - relleno);
  char* salida = bytes.data();
  quint32 acumulado = 0;
  int bits = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = texto[i].unicode();
    const qint8 v = c < 128 ? tabla[c] : qint8(-1);
    if (v < 0) return false;
    acumulado = (acumulado << 6) | quint32(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      *salida++ = char((acumulado >> bits) & 0xFF);
    }
  }
  return salida == bytes.data() + bytes.size();
}
}  // namespace

QString SecretosInstalacion::rutaClave() {
  return EntornoVelmora::carpetaMaquina() + QStringLiteral("/clave-instalacion.key");
}

std::optional<QByteArray> SecretosInstalacion::clave() {
  static QMutex m;
  QMutexLocker g(&m);
  if (!iniciarSodium()) return std::nullopt;
  const QString ruta = rutaClave();
  if (auto k = leerClave(ruta)) return k;
  if (!EntornoVelmora::asegurarCarpeta(QFileInfo(ruta).absolutePath())) return std::nullopt;

  // Written under a temporary name and linked into place, so a second
  // process starting at the same moment either wins or reads the winner's key.
  QByteArray nueva(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
  randombytes_buf(nueva.data(), static_cast<size_t>(nueva.size()));
  const QByteArray tmp = QFile::encodeName(ruta + QStringLiteral(".%1.tmp").arg(getpid()));
  const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
  if (fd < 0) return leerClave(ruta);
  const bool escrito = ::write(fd, nueva.constData(), static_cast<size_t>(nueva.size())) == nueva.size() &&
                       ::fsync(fd) == 0;
  ::close(fd);
  if (escrito) (void)::link(tmp.constData(), QFile::encodeName(ruta).constData());
  ::unlink(tmp.constData());
  sodium_memzero(nueva.data(), static_cast<size_t>(nueva.size()));
  return leerClave(ruta);
}

QString SecretosInstalacion::resumenConClave(const QByteArray& datos, quint64 proposito) {
  static_assert(crypto_kdf_KEYBYTES == crypto_secretbox_KEYBYTES, "the installation key feeds the derivation");
  static_assert(crypto_auth_KEYBYTES >= crypto_kdf_BYTES_MIN && crypto_auth_KEYBYTES <= crypto_kdf_BYTES_MAX,
                "a digest key can be derived");
  const auto k = clave();
  if (!k) return QString();
  // A key of its own per purpose: the sealing key never signs anything.
  unsigned char subclave[crypto_auth_KEYBYTES];
  if (crypto_kdf_derive_from_key(subclave, sizeof subclave, proposito, "VelmRsmn",
                                 reinterpret_cast<const unsigned char*>(k->constData())) != 0)
    return QString();
  unsigned char resumen[crypto_auth_BYTES];
  crypto_auth(resumen, reinterpret_cast<const unsigned char*>(datos.constData()),
              static_cast<unsigned long long>(datos.size()), subclave);
  sodium_memzero(subclave, sizeof subclave);
  char hex[crypto_auth_BYTES * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, resumen, sizeof resumen);
  return QString::fromLatin1(hex);
}

bool SecretosInstalacion::esSellado(const QString& texto) { return texto.startsWith(QLatin1String(kPrefijo)); }

QString SecretosInstalacion::sellar(const QString& texto) {
  const auto k = clave();
  if (!k) return QString();
  const QByteArray plano = texto.toUtf8();
  QByteArray salida(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plano.size(), Qt::Uninitialized);
  auto* nonce = reinterpret_cast<unsigned char*>(salida.data());
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plano.constData()),
                        static_cast<unsigned long long>(plano.size()), nonce,
                        reinterpret_cast<const unsigned char*>(k->constData()));
  return QLatin1String(kPrefijo) + QString::fromLatin1(salida.toBase64());
}

std::optional<QString> SecretosInstalacion::abrir(const QString& sellado) {
  if (!esSellado(sellado)) return std::nullopt;
  const auto k = clave();
  if (!k) return std::nullopt;
  return abrirCon(*k, sellado);
}

std::optional<QString> SecretosInstalacion::abrirCon(const QByteArray& clave, const QString& sellado) {
  if (!esSellado(sellado)) return std::nullopt;
  QByteArray datos;
  if (!desdeBase64(QStringView(sellado).mid(qsizetype(sizeof(kPrefijo)) - 1), datos)) return std::nullopt;
  const int minimo = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  if (datos.size() < minimo) return std::nullopt;
  const auto* nonce = reinterpret_cast<const unsigned char*>(datos.constData());
  QByteArray plano(datos.size() - minimo, Qt::Uninitialized);
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plano.data()), nonce + crypto_secretbox_NONCEBYTES,
                                 static_cast<unsigned long long>(datos.size() - crypto_secretbox_NONCEBYTES), nonce,
                                 reinterpret_cast<const unsigned char*>(clave.constData())) != 0)
    return std::nullopt;
  return QString::fromUtf8(plano);
}

SecretosInstalacion::Lote::Lote() : clave_(SecretosInstalacion::clave()) {}

SecretosInstalacion::Lote::~Lote() {
  if (clave_) sodium_memzero(clave_->data(), static_cast<size_t>(clave_->size()));
}

std::optional<QString> SecretosInstalacion::Lote::abrir(const QString& sellado) const {
  if (!clave_) return std::nullopt;
  return abrirCon(*clave_, sellado);
}
