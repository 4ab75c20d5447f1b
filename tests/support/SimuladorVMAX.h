#pragma once
// A VMAX fiscal printer on a pseudo-terminal, byte for byte: the code under
// test opens Ruta() as its serial port. It records every byte and every
// frame (STX, command, ETX) it gets, keeps the printer's state as the
// commands move it, answers ACK, or STX, the data, ETX and ACK for the
// reads (status, configuration, last Z, counters, total), and NAK for what
// it refuses. Faults are scripted for the next frame that begins with a
// given text (any frame when none is given).
#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <deque>
#include <utility>

#include "ImpresoraSimulada.h"

class SimuladorVMAX : public ImpresoraSimulada {
 public:
  enum class Falla {
    Ninguna,
    PerderRespuesta,  // done, the answer never leaves
    NAK,              // not done: the frame could not be read (no fault flag)
    Ocupada,          // not done: ENQ, the printer is busy
    Silencio,         // not done, nothing said
    SinPapel,         // not done: NAK, and the paper-out flag stays set until ReponerPapel
    Rechazo,          // not done: NAK (a payment or item the printer refuses)
  };
  // Status bytes 1-6 and 8 by their position 0-7 (6 is the state digit).
  enum Grupo { STI = 0, STV = 1, IMP = 2, PRT = 3, INT = 4, SI2 = 5, VAL = 7 };

  SimuladorVMAX();
  ~SimuladorVMAX() override;

  void Guionar(Falla f, const QByteArray& prefijo = {});
  void EstablecerEstado(int estado);
  int Estado() const;
  void EstablecerGrupo(Grupo g, quint8 valor);
  void ReponerPapel();
  // The answer to "Y0" (the default: rates 16, 8 and 22 %, 2 decimals,
  // prices without tax, serial VMX0012345, 28-12-2026 10:30).
  void EstablecerConfiguracion(const QByteArray& y0);
  static QByteArray Configuracion(const QByteArray& tasas, char decimales, char incluido, const QByteArray& serial);
  void EstablecerUltimoZ(int z);
  void EstablecerContadores(int cf, int nc);
  // The answer to "_" is cut to this many bytes (a short status).
  void CortarEstado(int bytes);

  // Every frame's command text (without STX and ETX), as received,
  // repeats included.
  QList<QByteArray> Tramas() const;
  // The commands done, in order.
  QList<QByteArray> Ejecutados() const;
  // The commands done except the reads ("_", "Y0", "Y1", "Y3").
  QList<QByteArray> Impresos() const;
  int Documentos() const;
  int UltimoZ() const;

 private:
  QByteArray Atender(const QByteArray& trama) override;
  void OlvidarHechos() override;
  QByteArray BloqueEstado() const;
  QByteArray Total() const;

  std::deque<std::pair<QByteArray, Falla>> fallas_;
  std::array<quint8, 8> grupos_{0x80, 0x82, 0x80, 0x01, 0x80, 0x01, '0', 0x80};
  int estado_ = 0;
  bool devolucion_ = false;
  QByteArray configuracion_;
  int ultimoZ_ = 41;
  int cf_ = 100;
  int nc_ = 20;
  int corteEstado_ = -1;
  int documentos_ = 0;
  // The open document: item amounts by tax slot (units of the last decimal).
  std::array<qint64, 4> unidades_{};
  QList<QByteArray> ejecutados_;
};
