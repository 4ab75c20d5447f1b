#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

#include "EstadoImpresoraTexto.h"

class ISpoolerImpresion;
class clsJqdDefinicionImpresora;
class clsJqdRawPrinter;
class clsRecordset;
class clsZelVuzazir;

// Prints a document on a receipt, dot-matrix or label printer without any
// graphics driver: a plain-text template filled from the rows of a record
// set, the printer's functions (bold, cut, drawer...) written with the
// byte sequences of an emulation, the result sent raw to a print queue.
// Callers make one per job, configure it, print and drop it.
//
// Calls the caller got wrong (a special value out of range, margins that
// leave no body line, printing with no record set) answer false and leave
// everything as it was; UltimoError() says what was wrong.
class clsJqdImpresoraTexto {
 public:
  // Without a spooler, the workstation's CUPS.
  explicit clsJqdImpresoraTexto(std::shared_ptr<ISpoolerImpresion> spooler = nullptr);
  ~clsJqdImpresoraTexto();
  clsJqdImpresoraTexto(const clsJqdImpresoraTexto&) = delete;
  clsJqdImpresoraTexto& operator=(const clsJqdImpresoraTexto&) = delete;

  bool CargarPlantilla(const QString& RutaArchivo, bool AvisarError = true);

  // An empty printer name means the default printer; the variable then
  // holds the queue's own name. With `CopiasIntercaladas` the caller's
  // `AgregarCopias` reads 0 afterwards.
  bool Imprimir(QString& NombreDispositivo, int& AgregarCopias, bool CopiasIntercaladas = false,
                bool PausaPagina = false);
  bool Imprimir(QString& NombreDispositivo);
  bool Imprimir();
  // What one copy would print, page by page, as plain text (the printer's
  // function sequences left out); nothing is sent anywhere. The preview of
  // a workstation that has no printer.
  QList<QStringList> PaginasTexto();
  // Whether the print server has any queue to print on; false too when it
  // cannot be asked.
  bool HayImpresoras();

  void NombreDocumento(const QString& valor) { estado_.NombreDocumento = valor; }
  void NombreCompania(const QString& valor) { estado_.NombreCompania = valor; }
  void sFechaImpresion(const QString& valor) { estado_.FechaImpresion = valor; }

  // False (nothing changed) when no body line would be left.
  bool EstablecerMargenesPagina(int AlturaPagina = 66, int MargenSuperior = 3, int MargenInferior = 3,
                                int Identar = 0, bool cHojasSueltas = false, int Encabezado = 0,
                                int PieDePagina = 0);

  // 1 to 12; any other id prints with emulation 1.
  void Emulacion(int valor);

  // False (nothing changed) for an index outside 0 to 20.
  bool TagSpecial(int Indice, const QString& Valor);

  // The record set stays the caller's; it must outlive the prints.
  bool ReferenciarRS(clsRecordset& vRs);

  // One printer function straight to a printer, outside any template, as a
  // job of its own ("Comando Especial Impresora"). `Tipo` 1: the
  // emulation's drawer-opening sequence; any other: a job with no bytes.
  // The emulation stays the printer's for later prints. True when the
  // queue took the job whole.
  bool ComandoEspecialImpresora(int Tipo, const QString& Impresora, int Emulacion);

  // Each emulation's list text ("01 Epson ESC/P") and id, in id order.
  void LlenarMatrizEmulacion(QList<QPair<QString, int>>& c);

  // The escape-sequence editor on emulation `EditarValor`; `PuedeEditar`:
  // the opening window's user holds its right to edit and save emulations.
  void VentanaSecuenciasEscape(int EditarValor = 1, bool PuedeEditar = false);

  // Off: no box is shown, failures only answer false (the drawer's route).
  void AvisarErrores(bool avisar);
  QString UltimoError() const { return error_; }

  // --- For the template reading and the composition.
  EstadoImpresoraTexto& Estado() { return estado_; }
  const EstadoImpresoraTexto& Estado() const { return estado_; }
  clsJqdDefinicionImpresora& Emulaciones() { return *emulaciones_; }
  clsJqdRawPrinter& Impresora() { return *impresora_; }
  clsZelVuzazir& Funciones() { return *funciones_; }
  bool Avisando() const { return avisar_; }
  void EstablecerError(const QString& error) { error_ = error; }

 private:
  std::unique_ptr<clsZelVuzazir> funciones_;
  std::unique_ptr<clsJqdDefinicionImpresora> emulaciones_;
  std::unique_ptr<clsJqdRawPrinter> impresora_;
  EstadoImpresoraTexto estado_;
  bool avisar_ = true;
  QString error_;
};
