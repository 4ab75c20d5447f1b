#pragma once
// Rights and the event log as a test scripts them: rights granted unless
// refused, a supervisor who authorises the refused ones when there is one,
// every event kept with whether a transaction was open on its connection.
#include <QString>

#include <mutex>
#include <set>
#include <vector>

#include "ServiciosSeguridad.h"
#include "clsDB.h"

class SeguridadTraspasos : public ServiciosSeguridad {
 public:
  struct Evento {
    qint32 tipo = 0;
    QString nombreCorto;
    QString descripcion;
    qint32 codigo = -1;
    QString codigoCadena;
    qint32 peligrosidad = -1;
    QString autorizadoPor;
    bool enTransaccion = false;
  };

  std::set<qint32> negados;
  // Who types his credentials for a refused right; empty: nobody does.
  QString supervisor;
  std::vector<qint32> pedidos;

  bool VerificarPermiso(qint32 permiso, const QString& usuario, const QString&, bool permitirAutorizacion, bool,
                        QString* autorizadoPor) override {
    std::lock_guard<std::mutex> l(m_);
    pedidos.push_back(permiso);
    QString quien = usuario;
    if (negados.count(permiso)) {
      if (!permitirAutorizacion || supervisor.isEmpty()) return false;
      quien = supervisor;
    }
    if (autorizadoPor) *autorizadoPor = quien;
    return true;
  }
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString& codigoCadena, qint32 peligrosidad, clsDB* db,
                       const QString& autorizadoPor) override {
    std::lock_guard<std::mutex> l(m_);
    eventos_.push_back({tipo, nombreCorto, descripcion, codigo, codigoCadena, peligrosidad, autorizadoPor,
                        db != nullptr && db->NivelTransaccion() > 0});
    return true;
  }
  std::vector<Evento> Eventos() {
    std::lock_guard<std::mutex> l(m_);
    return eventos_;
  }
  void Olvidar() {
    std::lock_guard<std::mutex> l(m_);
    eventos_.clear();
    pedidos.clear();
  }

 private:
  std::mutex m_;
  std::vector<Evento> eventos_;
};
