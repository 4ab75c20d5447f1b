#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <memory>

class clsDB;

// Writes the Documentos row of a document a fiscal printer printed. The
// issued documents of a sale install the real one; until then the fallback
// says the registration is not available, and what was printed stays
// pending (DocumentosFiscalesPendientes) for a later retry.
class IRegistroDocumentoFiscal {
 public:
  struct Documento {
    qint32 idVenta = 0;
    qint32 Tipo = 0;
    // 0 takes the number from the series.
    qint32 NumeroFiscal = 0;
    QString SerialImpresora;
    qint32 UltimoZ = 0;
    bool UsarFecha = false;
    QDateTime Fecha;
    QString RutaArchivoBinario;
    QString ClaseArchivoBinario;
    bool RequiereTimbrado = false;
  };

  virtual ~IRegistroDocumentoFiscal() = default;

  // Runs on db, joining its transaction when one is open; never asks. A
  // row already stored for the sale and kind counts a reprint instead of
  // a second row. False with the reason.
  virtual bool RegistrarDocumentoVenta(clsDB& db, const Documento& documento, QString& motivo) = 0;

  static std::shared_ptr<IRegistroDocumentoFiscal> CrearRespaldo();
};
