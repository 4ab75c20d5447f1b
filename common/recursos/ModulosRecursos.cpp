#include "recursos/ModulosRecursos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QRegularExpression>
#include <QResource>

#include <memory>

#include "entorno/EntornoVelmora.h"
#include "graficos/Graficos.h"
#include "errores/ErrorVB.h"
#include "texto/TablaCadenas.h"

namespace {
struct Modulo {
  QString clave;  // canonical library path, or the resource root
  QString raiz;
  std::unique_ptr<QLibrary> biblioteca;
  int usuarios = 1;
  bool permanente = false;
  std::unique_ptr<TablaCadenas> cadenas;
  std::unique_ptr<TablaImagenes> imagenes;
  // Data that could not be handed out in place (compressed resources,
  // module folders on disk) lives here until the module goes away.
  QHash<QString, QByteArray> copias;
};

struct Registro {
  QMutex mutex;
  QHash<qint32, std::shared_ptr<Modulo>> porHandle;
  QHash<QString, qint32> porClave;
  qint32 siguiente = 0x1000;
  qint32 propio = 0;
};

Registro& registro() {
  static Registro r;
  return r;
}

std::shared_ptr<Modulo> buscar(qint32 h) {
  Registro& r = registro();
  QMutexLocker l(&r.mutex);
  return r.porHandle.value(h);
}

qint32 alta(Registro& r, std::shared_ptr<Modulo> m) {
  const qint32 h = r.siguiente++;
  r.porClave.insert(m->clave, h);
  r.porHandle.insert(h, std::move(m));
  return h;
}

const char* carpeta(ModulosRecursos::Clase c) {
  switch (c) {
    case ModulosRecursos::Clase::Icono: return "iconos";
    case ModulosRecursos::Clase::Cursor: return "cursores";
    case ModulosRecursos::Clase::Bitmap: break;
  }
  return "bitmaps";
}

bool dentroDe(const QString& ruta, const QString& carpetaBase) {
  const QString base = QFileInfo(carpetaBase).canonicalFilePath();
  return !base.isEmpty() && ruta.startsWith(base + QLatin1Char('/'));
}
}  // namespace

QString ModulosRecursos::nombreModulo(const QString& rutaBiblioteca) {
  QString n = QFileInfo(QString(rutaBiblioteca).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  if (n.startsWith(QLatin1String("lib"))) n = n.mid(3);
  const qsizetype punto = n.indexOf(QLatin1Char('.'));
  if (punto >= 0) n.truncate(punto);
  return n.toLower();
}

qint32 ModulosRecursos::cargarBiblioteca(const QString& ruta, int& error, QString& detalle) {
  error = 0;
  detalle.clear();
  const QString canonica = QFileInfo(ruta).canonicalFilePath();
  if (canonica.isEmpty() || !dentroDe(canonica, EntornoVelmora::carpetaPrograma())) {
    error = ErrorVB::kAccesoDenegado;
    detalle = QStringLiteral("only the program's own libraries are loaded");
    return 0;
  }
  Registro& r = registro();
  QMutexLocker l(&r.mutex);
  if (const qint32 h = r.porClave.value(canonica)) {
    ++r.porHandle[h]->usuarios;
    return h;
  }
  auto lib = std::make_unique<QLibrary>(canonica);
  if (!lib->load()) {
    error = ErrorVB::kFormatoNoValido;
    detalle = lib->errorString();
    return 0;
  }
  auto m = std::make_shared<Modulo>();
  m->clave = canonica;
  m->raiz = QStringLiteral(":/") + nombreModulo(canonica);
  m->biblioteca = std::move(lib);
  return alta(r, std::move(m));
}

qint32 ModulosRecursos::registrar(const QString& nombre, const QString& raiz) {
  const QString laRaiz = raiz.isEmpty() ? QStringLiteral(":/") + nombre.toLower() : QDir::cleanPath(raiz);
  Registro& r = registro();
  QMutexLocker l(&r.mutex);
  if (const qint32 h = r.porClave.value(laRaiz)) {
    ++r.porHandle[h]->usuarios;
    return h;
  }
  auto m = std::make_shared<Modulo>();
  m->clave = laRaiz;
  m->raiz = laRaiz;
  return alta(r, std::move(m));
}

qint32 ModulosRecursos::propio() {
  Registro& r = registro();
  {
    QMutexLocker l(&r.mutex);
    if (r.propio) return r.propio;
  }
  const qint32 h = registrar(QStringLiteral("zel_vuzazir"));
  QMutexLocker l(&r.mutex);
  r.porHandle[h]->permanente = true;
  r.propio = h;
  return h;
}

bool ModulosRecursos::liberar(qint32 h) {
  std::shared_ptr<Modulo> fuera;
  {
    Registro& r = registro();
    QMutexLocker l(&r.mutex);
    auto it = r.porHandle.find(h);
    if (it == r.porHandle.end()) return false;
    if ((*it)->permanente || --(*it)->usuarios > 0) return true;
    fuera = *it;
    r.porClave.remove(fuera->clave);
    r.porHandle.erase(it);
  }
  if (fuera->biblioteca) fuera->biblioteca->unload();
  return true;
}

bool ModulosRecursos::valido(qint32 h) { return buscar(h) != nullptr; }

QString ModulosRecursos::raiz(qint32 h) {
  const auto m = buscar(h);
  return m ? m->raiz : QString();
}

bool ModulosRecursos::cadena(qint32 h, int numero, QString& texto) {
  texto.clear();
  const auto m = buscar(h);
  if (!m) return false;
  {
    QMutexLocker l(&registro().mutex);
    if (!m->cadenas) m->cadenas = std::make_unique<TablaCadenas>(m->raiz + QStringLiteral("/cadenas.tsv"));
  }
  if (!m->cadenas->contiene(numero)) return false;
  texto = m->cadenas->texto(numero);
  return true;
}

QString ModulosRecursos::archivoImagen(qint32 h, Clase clase, int numero) {
  const auto m = buscar(h);
  if (!m || numero < 1) return {};
  static const char* const kExtensiones[] = {"png", "bmp", "svg", "ico", "cur", "xpm", "jpg", "gif"};
  const QString base = m->raiz + QLatin1Char('/') + QLatin1String(carpeta(clase)) + QLatin1Char('/') +
                       QString::number(numero) + QLatin1Char('.');
  for (const char* ext : kExtensiones) {
    const QString ruta = base + QLatin1String(ext);
    if (QFileInfo(ruta).isFile()) return ruta;
  }
  return {};
}

QImage ModulosRecursos::imagen(qint32 h, Clase clase, int numero, TablaImagenes::Forma forma) {
  const auto m = buscar(h);
  if (!m || numero < 1) return {};
  const QString archivo = archivoImagen(h, clase, numero);
  if (!archivo.isEmpty()) {
    const QImage img(archivo);
    if (!img.isNull()) {
      const QRgb clave = Graficos::colorDesdeEntero(Graficos::kColorTransparente);
      if (forma == TablaImagenes::Forma::Bitmap)
        return img.hasAlphaChannel() ? Graficos::aBitmap(img) : img.convertToFormat(QImage::Format_RGB32);
      return img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                                   : Graficos::quitarColorTransparente(img, clave);
    }
  }
  {
    QMutexLocker l(&registro().mutex);
    if (!m->imagenes) m->imagenes = std::make_unique<TablaImagenes>(m->raiz + QStringLiteral("/imagenes.tsv"));
  }
  return m->imagenes->imagen(numero, forma);
}

bool ModulosRecursos::datos(qint32 h, int numero, const QString& tipo, const uchar*& p, qint64& n) {
  p = nullptr;
  n = 0;
  // The type becomes a folder name: nothing that could leave the module.
  static const QRegularExpression kTipoSencillo(QStringLiteral("^[A-Za-z0-9_#-]+$"));
  const auto m = buscar(h);
  if (!m || numero < 1 || !kTipoSencillo.match(tipo).hasMatch()) return false;
  const QString ruta = m->raiz + QStringLiteral("/datos/") + tipo.toUpper() + QLatin1Char('/') + QString::number(numero);

  QMutexLocker l(&registro().mutex);
  if (const auto it = m->copias.constFind(ruta); it != m->copias.constEnd()) {
    p = reinterpret_cast<const uchar*>(it->constData());
    n = it->size();
    return true;
  }
  if (ruta.startsWith(QLatin1Char(':'))) {
    const QResource res(ruta);
    if (!res.isValid() || !QFileInfo(ruta).isFile()) return false;
    if (res.compressionAlgorithm() == QResource::NoCompression) {
      p = res.data();
      n = res.size();
      return true;
    }
    const auto it = m->copias.insert(ruta, res.uncompressedData());
    p = reinterpret_cast<const uchar*>(it->constData());
    n = it->size();
    return true;
  }
  QFile f(ruta);
  if (!QFileInfo(ruta).isFile() || !f.open(QIODevice::ReadOnly)) return false;
  const auto it = m->copias.insert(ruta, f.readAll());
  p = reinterpret_cast<const uchar*>(it->constData());
  n = it->size();
  return true;
}
