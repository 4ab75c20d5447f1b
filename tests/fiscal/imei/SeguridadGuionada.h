#pragma once
// Security for the IMEI tests: right 26162 granted or refused as scripted
// (and always asked with authorisation by another user allowed), and the
// event log rows noted.
#include <gtest/gtest.h>

#include <vector>

#include "ServiciosSeguridad.h"

class SeguridadGuionada : public ServiciosSeguridad {
 public:
  struct Evento {
    qint32 tipo;
    QString corto;
    QString descripcion;
  };
  bool permitir = true;
  int verificaciones = 0;
  std::vector<Evento> eventos;

  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool permitirAutorizacion, bool,
                        QString*) override {
    ++verificaciones;
    EXPECT_EQ(permiso, 26162);
    EXPECT_TRUE(permitirAutorizacion);
    return permitir;
  }
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& descripcion, qint32, const QString&, qint32,
                       clsDB*, const QString&) override {
    eventos.push_back({tipo, corto, descripcion});
    return true;
  }
};

