#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

#include <functional>

// A prompt service that can also show a box which closes by itself: the
// question about a lost server goes as soon as the server answers again.
// A prompt service without it (scripted answers, unattended runs) simply
// asks as its MsgBox does.
class ZEL_VUZAZIR_EXPORT IMensajesConEspera {
 public:
  virtual ~IMensajesConEspera();
  // Shows the box like MsgBox; while it is shown `cumplida` is asked every
  // `cadaMs`, and the first true closes it, answering `respuesta`.
  virtual int MsgBoxHasta(const QString& texto, int estilo, const QString& titulo,
                          const std::function<bool()>& cumplida, int cadaMs, int respuesta) = 0;
};
