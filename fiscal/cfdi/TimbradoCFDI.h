#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "cfdi/IMotorTimbrado.h"

class BitacoraTimbrado;
class clsDB;
class clsRecordset;

// Stamps the pending CFDI records of the current company and branch
// (DocumentosExt, kind CFDIV32) and cancels the stamped ones of annulled
// sales, through the stamping engine fed with the branch's certificate and
// its active providers in order of preference.
//
// A stamp is never lost nor asked twice: right after the provider gives it
// it is kept (in the record's file column, else in a file of the data
// folder) before anything is read from it; a record that already holds a
// stamp, or whose stamp waits in the data folder, is only captured. The
// capture writes the record in one transaction of its own.
class TimbradoCFDI {
 public:
  static const QString kTipo;  // "CFDIV32"
  // The provider's acknowledgement of a cancellation, kept beside the
  // stamped CFDI of the same document.
  static const QString kTipoAcuse;  // "CFDIV32ACUSE"

  struct Contexto {
    QString compania;
    QString sede;
    QString rfcCompania;
    // Where a stamp waits when its record could not take it.
    QString carpetaTimbres;
  };
  struct Resumen {
    qint32 encontrados = 0;
    qint32 guardados = 0;
    qint32 ultimoDocumento = 0;
    bool ultimoGuardado = false;
    // Why the run did not start (empty when it did): shown to the user.
    QString aviso;
  };

  TimbradoCFDI(clsDB& db, Contexto contexto, std::function<std::unique_ptr<IMotorTimbrado>()> crearMotor,
               BitacoraTimbrado& bitacora, std::function<QDateTime()> ahoraServidor = {});
  ~TimbradoCFDI();

  // Stamps the pending records (only `idFactura` when it is above 0).
  Resumen TimbrarPendientes(qint32 idFactura);
  // Cancels the stamped, not yet cancelled records of annulled sales (only
  // `idFactura` when it is above 0).
  Resumen CancelarPendientes(qint32 idFactura);

  // The steps of one record, for a run that stops between them.
  // Asks the providers (the engine must be prepared) and keeps the stamp
  // received; nothing when it was not stamped.
  std::optional<QByteArray> PedirTimbre(qint32 idFactura, const QByteArray& cfdi);
  // Keeps a stamp just received; false when neither the record nor the
  // data folder took it.
  bool GuardarTimbreRecibido(qint32 idFactura, const QByteArray& timbrado);
  // Reads the stamp and writes the record; false when the stamp does not
  // read or the record could not be written (it stays as it was).
  bool CapturarYGuardar(qint32 idFactura, const QByteArray& timbrado);
  QString RutaTimbrePendiente(qint32 idFactura) const;

  // Reads the certificate and providers and prepares the engine once; false
  // with the reason in `aviso`.
  bool PrepararMotor(QString& aviso);

 private:
  // Reads the documents a pass works through (only idFactura when it is
  // positive), in order, handing each row to `leerFila`; false, with the
  // reason in r, when they cannot be read. `sql` ends in the conditions on
  // type, company and branch.
  bool LeerPendientes(QString sql, qint32 idFactura, const QString& accion, Resumen& r,
                      const std::function<void(const clsRecordset&)>& leerFila);
  void TimbrarRegistro(qint32 idFactura, const QByteArray& cfdi, Resumen& r);
  void CancelarRegistro(qint32 idFactura, const QString& uuid, Resumen& r);

  clsDB& db_;
  Contexto c_;
  std::function<std::unique_ptr<IMotorTimbrado>()> crearMotor_;
  BitacoraTimbrado& log_;
  std::function<QDateTime()> ahora_;
  std::unique_ptr<IMotorTimbrado> motor_;
};
