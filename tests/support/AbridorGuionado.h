#pragma once
// An opener that opens nothing: it records what the program asked to open
// and answers as scripted. Installed for its lifetime.
#include <QString>
#include <QStringList>

#include "reportes/IAbridorDocumentos.h"

class AbridorGuionado : public IAbridorDocumentos {
 public:
  AbridorGuionado() { IAbridorDocumentos::establecer(this); }
  ~AbridorGuionado() override { IAbridorDocumentos::establecer(nullptr); }
  AbridorGuionado(const AbridorGuionado&) = delete;
  AbridorGuionado& operator=(const AbridorGuionado&) = delete;

  bool Abrir(const QString& ruta) override {
    abiertos << ruta;
    return respuesta;
  }

  QStringList abiertos;
  bool respuesta = true;
};
