#pragma once
#include "plantillas/ComposicionSeccion.h"
#include "plantillas/SecuenciasEmulacion.h"
#include "plantillas/TextoCompuesto.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

struct EstadoImpresoraTexto;
class clsJqdRawPrinter;

// One print of a text printer: the whole document composed in memory (the
// report header, the detail once per row, in columns when asked, the report
// footer), cut into pages by counting printer lines, and the pages handed to
// the queue with their copies, in one job or one job a page when the user
// wants a pause after each.
//
// A print counts as done only when the queue took every byte: a write the
// queue refused, a document it did not accept whole or a page whose job did
// not start makes the print false (with the queue's reason told), and a job
// left unfinished is dropped rather than printed in part.
class ComposicionPaginas {
 public:
  ComposicionPaginas(EstadoImpresoraTexto& estado, const SecuenciasEmulacion& emulacion, clsJqdRawPrinter& impresora,
                     bool avisar);
  ~ComposicionPaginas();

  bool Imprimir(QString& NombreDispositivo, int& AgregarCopias, bool CopiasIntercaladas, bool PausaPagina);
  // The pages one copy of the print would send, as plain text lines: the
  // emulation's sequences taken out, nothing opened on a printer. For the
  // preview of a workstation with no printer.
  QList<QStringList> Paginas();

  // What went wrong in the last print, for the caller's log.
  const QString& Error() const { return error_; }

  // The detail columns side by side: line k of the result is line k of
  // every column in turn; ends with a line tag when anything is in it.
  static TextoCompuesto UnirColumnas(const QVector<TextoCompuesto>& columnas);

 private:
  struct Maquetado;

  TextoCompuesto ComponerDocumento(qsizetype& posicionPie);
  void LlenarPagina(const TextoCompuesto& documento, Maquetado& m);
  void BajarPieInforme(Maquetado& m);
  QVector<QByteArray> PartirEncabezadoPagina(const QByteArray& seccion, int lineas);
  QByteArray TextoPagina();
  bool EmitirPagina(bool pausa, bool& trabajoAbierto);
  bool IniciarTrabajo();
  bool Escribir(const QByteArray& bytes);
  void Pausa();
  void Avisar(const QString& texto, int estilo);
  // The queue refused bytes or a document: nothing more is sent.
  void Fallo(const QString& motivo);
  // A page's job did not start (already told): the other pages go on.
  void Incompleto(const QString& motivo);

  EstadoImpresoraTexto& estado_;
  const SecuenciasEmulacion& emulacion_;
  clsJqdRawPrinter& impresora_;
  bool avisar_;
  QByteArray nuevaLinea_;
  QByteArray identar_;
  bool paginaCompuesta_ = false;
  QString error_;
  bool fallo_ = false;
  bool incompleto_ = false;
};
