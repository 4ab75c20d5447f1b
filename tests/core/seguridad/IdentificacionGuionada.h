#pragma once
// Identification devices whose card reads and fingerprint enrolments come
// from a script, for the credentials tests.
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "ServicioPrestado.h"
#include "DatosMSR.h"
#include "LectorHuellas.h"
#include "ServiciosIdentificacion.h"

class IdentificacionGuionada : public ServiciosIdentificacion {
 public:
  // One enrolment as the library's window would end it.
  struct Enrolamiento {
    bool conecta = true;
    bool termina = true;
    QString codigoNuevo;  // what comes back for a new record
  };

  // The reader's window: nullopt means the reader is not configured; an
  // empty optional read means the user closed it without a card.
  std::deque<std::optional<std::optional<DatosMSR>>> lecturas;
  std::deque<Enrolamiento> enrolamientos;
  // What each enrolment was handed: the module and the code it came with.
  std::vector<std::pair<QString, QString>> enrolados;
  QString nombreFiscal;
  int lectoresCreados = 0;

  IdentificacionGuionada() { PrestarServicio<ServiciosIdentificacion>(this); }
  ~IdentificacionGuionada() override { RegistroServicios::Retirar<ServiciosIdentificacion>(); }

  bool EsperarLecturaTarjeta(QWidget*, DatosMSR& datos, bool& leida) override {
    leida = false;
    if (lecturas.empty()) return false;
    const auto l = lecturas.front();
    lecturas.pop_front();
    if (!l) return false;
    if (*l) {
      datos = **l;
      leida = true;
    }
    return true;
  }

  std::unique_ptr<LectorHuellas> CrearLectorHuellas() override {
    ++lectoresCreados;
    return std::make_unique<Lector>(*this);
  }

 private:
  class Lector : public LectorHuellas {
   public:
    explicit Lector(IdentificacionGuionada& i) : i_(i) {}
    void DatosCompania(const QString& nombreFiscal, const QString&) override { i_.nombreFiscal = nombreFiscal; }
    bool EstablecerConexion(clsDB&, bool) override { return actual().conecta; }
    bool Enrolar(const QString& modulo, QString& codigoHuella) override {
      const Enrolamiento e = actual();
      if (!i_.enrolamientos.empty()) i_.enrolamientos.pop_front();
      i_.enrolados.emplace_back(modulo, codigoHuella);
      if (!e.termina) return false;
      if (codigoHuella.isEmpty()) codigoHuella = e.codigoNuevo;
      return true;
    }

   private:
    Enrolamiento actual() const {
      return i_.enrolamientos.empty() ? Enrolamiento{false, false, {}} : i_.enrolamientos.front();
    }
    IdentificacionGuionada& i_;
  };
};
