#include "CatalogoDisenos.h"

#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "engine/DisenosIntegrados.h"
#include "entorno/EntornoVelmora.h"

QString CatalogoDisenos::CarpetaPredeterminada() { return EntornoVelmora::carpetaPrograma() + QStringLiteral("/disenos"); }

QString CatalogoDisenos::RutaDiseno(const QString& carpeta, const QString& nombre) {
  return carpeta + QLatin1Char('/') + nombre + QStringLiteral(".vrd");
}

QList<CatalogoDisenos::Entrada> CatalogoDisenos::LeerIndice(const QString& carpeta, QString& error) {
  QList<Entrada> r;
  QFile f(carpeta + QStringLiteral("/indice.tsv"));
  if (!f.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("No se puede leer el índice de diseños de %1: %2").arg(carpeta, f.errorString());
    return {};
  }
  int linea = 0;
  while (!f.atEnd()) {
    ++linea;
    const QString texto = QString::fromUtf8(f.readLine()).trimmed();
    if (texto.isEmpty() || texto.startsWith(QLatin1Char('#'))) continue;
    const QStringList partes = texto.split(QLatin1Char('\t'));
    if (partes.size() != 3 || partes[0].isEmpty()) {
      error = QStringLiteral("Índice de diseños, línea %1: se esperaba nombre, reportes y grupo").arg(linea);
      return {};
    }
    Entrada e;
    e.nombre = partes[0];
    // The name is also the file's: letters, digits and '_' only, so no line
    // of the index can point outside the folder.
    static const QRegularExpression kNombre(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!kNombre.match(e.nombre).hasMatch()) {
      error = QStringLiteral("Índice de diseños, línea %1: nombre de diseño no válido").arg(linea);
      return {};
    }
    for (const Entrada& otra : r)
      if (otra.nombre.compare(e.nombre, Qt::CaseInsensitive) == 0) {
        error = QStringLiteral("Índice de diseños, línea %1: el diseño %2 ya está en el índice").arg(linea).arg(e.nombre);
        return {};
      }
    for (const QString& n : partes[1].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (n == QLatin1String("-")) continue;  // a design no number chooses (a subreport's own)
      bool ok = false;
      const int v = n.toInt(&ok);
      if (!ok || v < 0 || e.reportes.contains(v)) {
        error = QStringLiteral("Índice de diseños, línea %1: número de reporte no válido").arg(linea);
        return {};
      }
      e.reportes << v;
    }
    e.grupo = partes[2];
    r << e;
  }
  return r;
}

namespace {
// One design read once and shared by every later run (runs never change
// the design they are given).
class DisenoPerezoso {
 public:
  DisenoPerezoso(QString nombre, QString ruta) : nombre_(std::move(nombre)), ruta_(std::move(ruta)) {}
  std::shared_ptr<const DisenoReporte> Obtener() {
    QMutexLocker bloqueo(&mutex_);
    if (!leido_) {
      QString error;
      diseno_ = ArchivoDiseno::Leer(ruta_, error);
      // Hooks go by the design's name: a file of another design is not this one.
      if (diseno_ && diseno_->nombre.compare(nombre_, Qt::CaseInsensitive) != 0) {
        error = QStringLiteral("el archivo es del diseño %1").arg(diseno_->nombre);
        diseno_.reset();
      }
      if (!diseno_) {
        qWarning().noquote() << "reportes: diseño ilegible" << ruta_ << "-" << error;
        return nullptr;  // read again next time: the file may be mended
      }
      leido_ = true;
    }
    return diseno_;
  }

 private:
  QMutex mutex_;
  QString nombre_, ruta_;
  bool leido_ = false;
  std::shared_ptr<const DisenoReporte> diseno_;
};
}  // namespace

int CatalogoDisenos::Registrar(const QString& carpeta, QString& error) {
  const QString dir = carpeta.isEmpty() ? CarpetaPredeterminada() : carpeta;
  const QList<Entrada> indice = LeerIndice(dir, error);
  for (const Entrada& e : indice) {
    // Registered all the same: the file may be put back while the program
    // runs, and a run of that design then says it is missing.
    if (!QFileInfo::exists(RutaDiseno(dir, e.nombre)))
      qWarning().noquote() << "reportes: falta el diseño" << RutaDiseno(dir, e.nombre);
    auto perezoso = std::make_shared<DisenoPerezoso>(e.nombre, RutaDiseno(dir, e.nombre));
    DisenosIntegrados::Registrar(e.nombre, [perezoso] { return perezoso->Obtener(); });
  }
  return int(indice.size());
}
