// A report template path from the configuration file or the options
// window, and a report key: whatever the text, a template is only ever
// taken from inside the templates folders and is a ".vrd" file, and a key
// reads as a report number only when it is written exactly as one.
#include "ApoyoFuzz.h"
#include "engine/CarpetasPlantillasReportes.h"
#include "engine/EleccionDisenoReporte.h"

#include <QFileInfo>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  QString resuelta;
  if (CarpetasPlantillasReportes::Resolver(texto, resuelta) == CarpetasPlantillasReportes::Estado::Admitida) {
    if (!resuelta.endsWith(QStringLiteral(".vrd"), Qt::CaseInsensitive)) std::abort();
    bool dentro = false;
    for (const QString& c : CarpetasPlantillasReportes::Carpetas()) {
      const QString real = QFileInfo(c).canonicalFilePath();
      if (!real.isEmpty() && resuelta.startsWith(real + u'/')) dentro = true;
    }
    if (!dentro) std::abort();
  } else if (!resuelta.isEmpty()) {
    std::abort();
  }
  const qint32 n = EleccionDisenoReporte::NumeroDeClave(texto);
  if (n < -1 || n > 131) std::abort();
  if (n >= 0 && texto != QStringLiteral("REPORTES_") + QString::number(n)) std::abort();
  return 0;
}
