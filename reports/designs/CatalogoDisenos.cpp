#include "CatalogoDisenos.h"

#include <memory>

#include <QFile>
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
    for (const QString& n : partes[1].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      bool ok = false;
      const int v = n.toInt(&ok);
      if (!ok) {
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
  explicit DisenoPerezoso(QString ruta) : ruta_(std::move(ruta)) {}
  std::shared_ptr<const DisenoReporte> Obtener() {
    QMutexLocker bloqueo(&mutex_);
    if (!leido_) {
      QString error;
      diseno_ = ArchivoDiseno::Leer(ruta_, error);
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
  QString ruta_;
  bool leido_ = false;
  std::shared_ptr<const DisenoReporte> diseno_;
};
}  // namespace

int CatalogoDisenos::Registrar(const QString& carpeta, QString& error) {
  const QString dir = carpeta.isEmpty() ? CarpetaPredeterminada() : carpeta;
  const QList<Entrada> indice = LeerIndice(dir, error);
  for (const Entrada& e : indice) {
    auto perezoso = std::make_shared<DisenoPerezoso>(RutaDiseno(dir, e.nombre));
    DisenosIntegrados::Registrar(e.nombre, [perezoso] { return perezoso->Obtener(); });
  }
  return int(indice.size());
}
