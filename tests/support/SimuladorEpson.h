#pragma once
// An Epson-protocol fiscal printer on a pseudo-terminal, byte for byte: the
// code under test opens Ruta() as its serial port. It records every byte
// and every frame it gets, answers each frame with STX, the frame's
// sequence byte, the command, FS and the two status words, FS and the data
// fields scripted for that command, ETX and the check digits; a frame with
// the sequence byte of the previous one is answered with the previous reply
// and not done again, as the printer does. Faults are scripted per frame.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <deque>

#include "ImpresoraSimulada.h"

class SimuladorEpson : public ImpresoraSimulada {
 public:
  enum class Falla {
    Ninguna,
    PerderRespuesta,  // done, the reply never leaves
    CortarRespuesta,  // done, the reply stops one check digit short
    SumaErronea,      // done, the reply's check digits are wrong
    NAK,              // not done: the printer could not read the frame
    Ocupada,          // done, after two "working on it" bytes
    SinPapel,         // done, after two "insert paper" bytes
    Silencio,         // not done, nothing said
    Rechazo,          // not done: status words with bit 15 and "ERROR 79"
    Goteo,            // done, the reply comes a byte at a time
  };
  struct Comando {
    quint8 secuencia = 0;
    quint8 comando = 0;
    QList<QByteArray> campos;
  };

  SimuladorEpson();
  ~SimuladorEpson() override;

  // The faults of the coming frames, one a frame in the order received.
  void Guionar(Falla f);
  // The data fields that follow the status words in the reply to `comando`.
  void Contestar(quint8 comando, const QList<QByteArray>& campos);
  // The same for the frames of `comando` whose first field is `primerCampo`
  // (a status request "N" and "T" answer differently); it comes before the
  // command's own reply.
  void ContestarSegun(quint8 comando, const QByteArray& primerCampo, const QList<QByteArray>& campos);
  void EstablecerEstados(quint16 impresora, quint16 fiscal);

  // Each command done, once.
  QList<Comando> Ejecutados() const;

  // The reply this printer gives, for tests that build one by hand.
  static QByteArray Respuesta(quint8 secuencia, quint8 comando, quint16 impresora, quint16 fiscal,
                              const QList<QByteArray>& campos);

 private:
  QByteArray Atender(const QByteArray& trama) override;
  void OlvidarHechos() override;

  std::deque<Falla> fallas_;
  QMap<quint8, QList<QByteArray>> contestaciones_;
  QMap<QPair<quint8, QByteArray>, QList<QByteArray>> contestacionesSegun_;
  quint16 estadoImpresora_ = 0x0080;
  quint16 estadoFiscal_ = 0x0600;
  QList<Comando> ejecutados_;
  bool haySecuencia_ = false;
  quint8 ultimaSecuencia_ = 0;
  QByteArray ultimaRespuesta_;
};
