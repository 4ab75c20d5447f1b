/*
 * Keeps one process-wide table from design name to factory, behind a mutex that every access
 * takes. Registration fills the table; creation looks a factory up, runs it and wraps the design
 * it returns in a runnable report. Registering a name again replaces its earlier factory.
 */
#include "DisenosIntegrados.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include "componente/ReporteGrafico.h"

namespace {
struct Tabla {
  QMutex mutex;
  QHash<QString, DisenosIntegrados::Fabrica> fabricas;
};
// Built on the first call, so code that registers during static initialization still finds a
// constructed table.
Tabla& tabla() {
  static Tabla t;
  return t;
}
}  // namespace

void DisenosIntegrados::Registrar(const QString& nombre, Fabrica fabrica) {
  if (nombre.isEmpty() || !fabrica) return;
  Tabla& t = tabla();
  QMutexLocker bloqueo(&t.mutex);
  t.fabricas.insert(nombre, std::move(fabrica));
}

void DisenosIntegrados::Quitar(const QString& nombre) {
  Tabla& t = tabla();
  QMutexLocker bloqueo(&t.mutex);
  t.fabricas.remove(nombre);
}

bool DisenosIntegrados::Existe(const QString& nombre) {
  Tabla& t = tabla();
  QMutexLocker bloqueo(&t.mutex);
  return t.fabricas.contains(nombre);
}

QStringList DisenosIntegrados::Nombres() {
  Tabla& t = tabla();
  QMutexLocker bloqueo(&t.mutex);
  QStringList r = t.fabricas.keys();
  r.sort();
  return r;
}

std::unique_ptr<ReporteGrafico> DisenosIntegrados::Crear(const QString& nombre) {
  Fabrica f;
  {
    Tabla& t = tabla();
    QMutexLocker bloqueo(&t.mutex);
    const auto it = t.fabricas.constFind(nombre);
    if (it == t.fabricas.constEnd()) return nullptr;
    // A copy, so the factory stays callable even if its name is replaced or removed once the lock
    // is released.
    f = *it;
  }
  // The factory runs outside the lock: a design may register others.
  std::shared_ptr<const DisenoReporte> diseno = f();
  if (!diseno) return nullptr;
  return std::make_unique<ReporteGrafico>(std::move(diseno));
}
