#pragma once
#include <QString>

#include <memory>

#include "RegistroServicios.h"

class QAbstractItemModel;

// Export of a list (its column headers and rows) to a new spreadsheet
// workbook, as the office-export subsystem offers it. The exporter shows its
// own messages (empty list, no spreadsheet support).
class IExportadorListas {
 public:
  virtual ~IExportadorListas() = default;
  // Empty titles become "Libro Exportado".
  virtual void ExportarListView(const QAbstractItemModel& Lista, const QString& TituloLibro,
                                const QString& NombreHoja) = 0;

  // What answers until the office-export subsystem installs its own: it
  // says the export is not available.
  static std::shared_ptr<IExportadorListas> CrearRespaldo();
};
