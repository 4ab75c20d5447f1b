/*
 * Keeps one shared map from action name to factory, which RegistrarTodos fills and Crear reads
 * under the same mutex; an action has to be registered before Crear can build anything for it.
 */
#include "computed/ConstructoresReporteTemporal.h"

#include <QHash>
#include <QMutex>

#include "computed/ConstructorKardexFiscal.h"
#include "computed/ConstructorReporteTemporal.h"
#include "computed/ConstructorResumenKardex.h"
#include "computed/ConstructorTablaPrecios.h"

namespace {
QMutex g_mutex;
QHash<QString, ConstructoresReporteTemporal::Fabrica>& fabricas() {
  static QHash<QString, ConstructoresReporteTemporal::Fabrica> f;
  return f;
}
}  // namespace

void ConstructoresReporteTemporal::Registrar(const QString& accion, Fabrica fabrica) {
  QMutexLocker l(&g_mutex);
  // Inserting an existing key replaces its factory, so registering an action twice leaves one
  // entry, the later one.
  fabricas().insert(accion, std::move(fabrica));
}

std::unique_ptr<ConstructorReporteTemporal> ConstructoresReporteTemporal::Crear(const QString& accion) {
  Fabrica f;
  {
    // The factory is copied out under the lock and called after its release, so building an object
    // never holds up other threads.
    QMutexLocker l(&g_mutex);
    f = fabricas().value(accion);
  }
  if (!f) return nullptr;
  return f();
}

void ConstructoresReporteTemporal::RegistrarTodos() {
  // Each builder adds its line here as it lands.
  Registrar(QStringLiteral("resumenkardex"), [] { return std::make_unique<ConstructorResumenKardex>(false); });
  Registrar(QStringLiteral("resumenkardexfiscal"), [] { return std::make_unique<ConstructorResumenKardex>(true); });
  Registrar(QStringLiteral("resumenkardexarticulo"), [] { return std::make_unique<ConstructorKardexFiscal>(); });
  Registrar(QString::fromLatin1(ConstructorTablaPrecios::kAccion),
            [] { return std::make_unique<ConstructorTablaPrecios>(); });
}
