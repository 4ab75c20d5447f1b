#pragma once
// An NPF542 fiscal printer on a pseudo-terminal, byte for byte: the code
// under test opens Ruta() as its serial port. It records every byte and
// every frame (STX, the command's fields, ETX) it gets and answers each
// with ACK, or with its text and ACK for the two reads ("c" the 29 lines
// of printer information, "^" the last Z number as "Z:nnnn"). It keeps
// what a printer keeps: the open document, the document and Z counters and
// the paper. Faults are scripted per frame, in the order frames arrive.
#include <QByteArray>
#include <QList>
#include <QString>

#include <deque>

#include "ImpresoraSimulada.h"

class SimuladorNPF542 : public ImpresoraSimulada {
 public:
  enum class Falla {
    Ninguna,
    PerderRespuesta,  // done, the answer never leaves
    CortarRespuesta,  // done, the answer stops before its ACK
    NAK,              // not done: the printer could not read the frame
    Ocupada,          // done, the answer held back until Liberar()
    Silencio,         // not done, nothing said
  };

  SimuladorNPF542();
  ~SimuladorNPF542() override;

  void Guionar(Falla f);
  // Sends the answer an Ocupada frame held back.
  void Liberar();
  // Without paper every command but the two reads is answered NAK, not done.
  void EstablecerPapel(bool hay);
  void EstablecerContadores(qint32 ultimoDocumento, qint32 documentosDia, qint32 ultimoZ);
  void EstablecerSerial(const QByteArray& serial);
  // A printer whose information answer has another number of lines.
  void EstablecerLineasInformacion(int lineas);

  // Each frame the printer carried out, without STX and ETX, once.
  QList<QByteArray> Ejecutados() const;
  // Documents closed ("Q" or "S") and cancelled ("O") while one was open.
  int DocumentosEmitidos() const;
  int DocumentosAnulados() const;
  bool DocumentoAbierto() const;
  qint32 UltimoZ() const;

  // The 29 lines the printer answers "c" with (without ACK).
  static QByteArray Informacion(qint32 ultimoDocumento, qint32 documentosDia, const QByteArray& serial);

 private:
  QByteArray Atender(const QByteArray& trama) override;
  void OlvidarHechos() override;

  std::deque<Falla> fallas_;
  QList<QByteArray> ejecutados_;
  QByteArray retenida_;
  bool papel_ = true;
  bool abierto_ = false;
  int emitidos_ = 0;
  int anulados_ = 0;
  qint32 ultimoDocumento_ = 1200;
  qint32 documentosDia_ = 7;
  qint32 ultimoZ_ = 41;
  QByteArray serial_ = "CPL0012345";
  int lineasInformacion_ = 29;
};
