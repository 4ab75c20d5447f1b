#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

#include "clinica/CobroAtencion.h"
#include "clinica/ICobroAtencion.h"

class EntornoAtencion;
class QObject;
class clsDB;
struct DatosAtencion;

// The reception's check-out with the program's windows: the visit is
// charged with a cash sale in the touch point of sale or through the
// patient's service history, after the cash register's state was checked,
// and settled once it is paid (or the user confirms the patient leaves
// without paying). Every question is asked before anything is written;
// the writing is CobroAtencion's. The point of sale, the register's state
// and the messages are members of their own so that tests script them.
class CobroAtencionQt : public ICobroAtencion {
 public:
  // Without db the program's database; without entorno the program's
  // dialogs over the calling window.
  explicit CobroAtencionQt(clsDB* db = nullptr, std::shared_ptr<EntornoAtencion> entorno = nullptr);
  ~CobroAtencionQt() override;

  void FacturarAtencion(qint32 idAtencion, bool pedirPago, bool finiquitar, bool permitirSinPago,
                        QObject* dueno) override;
  // A sale that belongs to no attention; nothing of the attentions changes.
  void OtraFactura(QObject* dueno) override;

  // Records the payment references and, when asked, settles.
  void FiniquitarAtencion(qint32 idAtencion, const CobroAtencion::Pago& pago, bool finiquitar, QObject* dueno);

  // The cash sale in the touch point of sale: true when its window was
  // shown; `venta` is the sale it held when closed (0 for none). With
  // `sinPreset` the sale starts empty; otherwise a pending sale is loaded
  // again, or the new one gets the customer and patient.
  virtual bool FacturarContado(const QString& idCliente, const QString& idPaciente, qint32 ventaPendiente,
                               qint32& venta, bool sinPreset, QObject* dueno);
  // Whether this workstation's cash register is open; no value when it
  // cannot be told.
  virtual std::optional<bool> CajaAbierta();
  // The messages (ServicioMensajes' buttons and answer).
  virtual int Mensaje(const QString& texto, int estilo, const QString& titulo);

 protected:
  EntornoAtencion& entorno(QObject* dueno);
  QString producto();
  // The specialist of the visit being charged (empty for none), whom the
  // sale's service lines start assigned to.
  const QString& EspecialistaAtencion() const { return especialista_; }

 private:
  clsDB* db_;
  std::shared_ptr<EntornoAtencion> entorno_;
  QString especialista_;
};
