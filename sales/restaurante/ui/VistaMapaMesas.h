#pragma once
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "restaurante/MapaMesas.h"

class BotonMesa;
class clsDB;

// The surface the table buttons stand on. Outside edit mode a click on a
// table is reported; in edit mode a press starts a drag that moves the
// button inside the surface (a press counts as a drag, never as a click),
// and leaving edit mode stores the places, snapped, in one transaction
// after a question. Buttons are reused by position across loads.
class VistaMapaMesas : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSuperficieEdicion = MapaMesas::kLimite;

  explicit VistaMapaMesas(clsDB* db, qint32 resTamanoMesa, QWidget* parent = nullptr);

  // The question before a save; true to save. Tests answer it.
  void EstablecerPregunta(std::function<bool()> pregunta) { pregunta_ = std::move(pregunta); }

  bool CargarMesas(const QString& ambiente, const QString& sqlCuentas, const QString& mesero,
                   const std::vector<MapaMesas::CuentaMesa>* cuentas = nullptr);
  bool ActualizarEstados();
  bool ModoEdicion() const { return edicion_; }
  // Off stores the dragged places (when any was dragged and the user says
  // yes) and loads the ambient again with the same waiter.
  void ModoEdicion(bool v);
  bool RestablecerMapa();
  bool Cambiado() const { return cambiado_; }

  const MapaMesas& Mapa() const { return mapa_; }
  BotonMesa* Boton(const QString& idMesa) const;
  std::vector<BotonMesa*> BotonesVisibles() const;

 signals:
  void MesaClick(const QString& idMesa);
  void MesaCargada();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool guardarMapa();
  void aplicar();

  clsDB* db_;
  MapaMesas mapa_;
  std::vector<BotonMesa*> botones_;
  bool edicion_ = false;
  bool cambiado_ = false;
  QPointer<BotonMesa> arrastrado_;
  QPoint agarre_;
  std::function<bool()> pregunta_;
};
