#pragma once
// The scripted messages, each noted with whether the connection had a
// transaction open when it was shown: nothing is to be asked inside one.
#include <vector>

#include "MensajesGuionados.h"
#include "clsDB.h"

class MensajesConTransaccion : public MensajesGuionados {
 public:
  explicit MensajesConTransaccion(clsDB& db) : db_(db) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    enTransaccion.push_back(db_.NivelTransaccion() > 0);
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  std::vector<bool> enTransaccion;

 private:
  clsDB& db_;
};
