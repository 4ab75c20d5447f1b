#pragma once
#include <QString>

// The mark of the one transmission this computer runs at a time: a lock
// file in the runtime folder (the program's named mark with the suffix
// "VelmoraWeb", local and global), taken when a transmission starts and let
// go when it ends, so the mark never outlives the transmission. Another
// client, in this process or in another one, cannot take it while it is
// held; a mark left by a process that died does not count. In development
// mode the reservation counts as obtained without any mark.
class ReservaTransmisionVWEB {
 public:
  static QString Sufijo() { return QStringLiteral("VelmoraWeb"); }

  explicit ReservaTransmisionVWEB(bool modoDesarrollo = false);
  // A reservation still held is let go.
  ~ReservaTransmisionVWEB();
  ReservaTransmisionVWEB(const ReservaTransmisionVWEB&) = delete;
  ReservaTransmisionVWEB& operator=(const ReservaTransmisionVWEB&) = delete;

  // Takes the mark for this object; true when it holds it now (also when it
  // held it already), false when another holder has it or the runtime folder
  // cannot be used.
  bool Tomar();
  // Lets the mark go when this object holds it; a mark held by another
  // object is left alone.
  void Liberar();
  bool Obtenida() const { return obtenida_; }

 private:
  bool modoDesarrollo_ = false;
  bool obtenida_ = false;
};
