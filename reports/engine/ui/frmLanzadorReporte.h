#pragma once
#include <functional>
#include <memory>

#include <QDialog>
#include <QString>

#include "engine/CatalogoLanzador.h"
#include "engine/ComandosMenuReportes.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class ListasCompaniaLanzador;
class clsZelReportes;

// The report library's own window for choosing a report: a catalogue of
// report commands in eight categories, a search over titles and
// descriptions, the company and branch of the run where the report and the
// user's rights allow another, and the buttons to run the chosen one, to
// configure and to close. It runs nothing itself: every entry is a menu
// command, which checks its own right.
class frmLanzadorReporte : public QDialog {
  Q_OBJECT

 public:
  explicit frmLanzadorReporte(QWidget* padre = nullptr);
  ~frmLanzadorReporte() override;

  // Opens the launcher over the service, for the library's company and
  // branch and the user's company rights: the body of the service's
  // LanzadorReporte. The three values are accepted and have no effect.
  static void Abrir(clsZelReportes& reportes, QObject* padre, qint32 codigoCategoria, const QString& busqueda,
                    qint32 codigoReporte);

  // Keeps the service and builds the catalogue; always opens on the first
  // category with an empty search.
  bool PrepararForm(clsZelReportes& reportes, qint32 codigoCategoria = -1, const QString& busqueda = {},
                    qint32 codigoReporte = -1);
  // The company and branch to start on and the rights 171, 173, 172 and
  // 174; false when the companies cannot be read (the window is then not
  // shown).
  bool LlenarForm(const QString& codigoCompania, const QString& codigoSede, bool elegirCompania, bool elegirSede,
                  bool todasCompanias, bool todasSedes);

  QString CompaniaSeleccionada() const;
  QString SedeSeleccionada() const;
  bool SePuedeMostrar() const;

  // The commands the window runs (the tests hand them their own runs).
  ComandosMenuReportes* Comandos() { return comandos_.get(); }
  const CatalogoLanzador& Catalogo() const { return catalogo_; }
  bool BusquedaActiva() const { return busquedaActiva_; }

  // The choose-one question of Configurar: 1 or 2, 0 when cancelled.
  std::function<qint32(const QString& titulo, const QString& opcion1, const QString& opcion2)> PedirOpcion;

  // The buttons' actions.
  void Seleccionar();
  void Configurar();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Construir();
  void LlenarCategorias();
  void LlenarTitulos(qint32 categoria, const QString& texto);
  void ClickCategoria();
  void CambioBusqueda(const QString& texto);
  void ClickCompania();
  void ClickSede();
  void MostrarExplicacion();
  void MostrarCompanias();
  void MostrarSedes();
  const CatalogoLanzador::Entrada* EntradaElegida() const;
  bool ValidarSeleccionCompania(const CatalogoLanzador::Entrada& entrada);

  clsZelReportes* reportes_ = nullptr;
  std::unique_ptr<ComandosMenuReportes> comandos_;
  std::unique_ptr<ListasCompaniaLanzador> listas_;
  CatalogoLanzador catalogo_;
  bool busquedaActiva_ = false;
  bool elegirCompania_ = false, elegirSede_ = false, todasCompanias_ = false, todasSedes_ = false;
  bool mostrando_ = false;  // the lists are being filled from the engine

  QListWidget* liCategoria_ = nullptr;
  QListWidget* liTitulo_ = nullptr;
  QWidget* pBusqueda_ = nullptr;
  QLineEdit* B_ = nullptr;
  QListWidget* liCompania_ = nullptr;
  QListWidget* liSede_ = nullptr;
  QLabel* lbExplicacion_ = nullptr;
  QPushButton* bSeleccionar_ = nullptr;
  QPushButton* bConfigurar_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
};
