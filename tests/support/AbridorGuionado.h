#pragma once
// An opener that opens nothing: it records what the program asked to open
// and answers as scripted. Installed for its lifetime.
#include <QString>
#include <QStringList>

#include "reportes/IAbridorDocumentos.h"
#include "ServicioPrestado.h"

class AbridorGuionado : public IAbridorDocumentos {
 public:
  AbridorGuionado() { PrestarServicio<IAbridorDocumentos>(this); }
  ~AbridorGuionado() override { RegistroServicios::Retirar<IAbridorDocumentos>(); }
  AbridorGuionado(const AbridorGuionado&) = delete;
  AbridorGuionado& operator=(const AbridorGuionado&) = delete;

  bool Abrir(const QString& ruta) override {
    abiertos << ruta;
    return respuesta;
  }

  QStringList abiertos;
  bool respuesta = true;
};
