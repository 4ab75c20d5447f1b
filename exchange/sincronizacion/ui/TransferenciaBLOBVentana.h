#pragma once
#include "ITransferenciaBLOB.h"

class QWidget;

// The database objects' large fields moved behind frmDescargaBLOB: each
// transfer creates the window over the active one, sets it, shows it
// modally and gives back its OK (a batch run moves them in the same pieces
// without it). Installed for the whole program by
// InstalacionSincronizacion.
class TransferenciaBLOBVentana : public ITransferenciaBLOB {
 public:
  bool Descargar(const QByteArray& datos, const QString& NombreArchivo) override;
  bool Cargar(clsRecordset& rs, const QString& Campo, const QString& NombreArchivo, const QString& Mensaje) override;
};
