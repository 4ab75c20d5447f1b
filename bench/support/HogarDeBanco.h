#pragma once
// What a benchmark that runs the program's services sets before them: a
// home folder of its own for the registry and the documents (gone when the
// program ends), and messages answered unattended, never shown.
#include <QTemporaryDir>
#include <QtGlobal>

#include "mensajes/ServicioMensajes.h"

class HogarDeBanco {
 public:
  HogarDeBanco() {
    qputenv("VELMORA_HOME", hogar_.path().toLocal8Bit());
    ServicioMensajes::establecerDesatendido(true);
  }

 private:
  QTemporaryDir hogar_;
};
