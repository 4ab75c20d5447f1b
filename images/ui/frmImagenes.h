#pragma once
#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BarraCinta;
class IEscanerImagen;
class IVentanaConImagen;
class QLabel;
class QScrollArea;

// The window in which the user replaces the one picture the image store is
// editing for a record: from a file, a scanner or camera, the clipboard, or
// by removing it. It never touches the database: it is handed a picture,
// lets the user change it and hands the result back. "Guardar", the close
// box and Esc all only hide it, so the caller reads the same state however
// the user left.
class frmImagenes : public QDialog {
  Q_OBJECT

 public:
  // The ribbon's commands.
  static constexpr int kPestanaImagen = 1000;
  static constexpr int kGrupoSeleccionar = 1100;
  static constexpr int kGrupoGuardar = 1200;
  static constexpr int kComandoAbrirArchivo = 1101;
  static constexpr int kComandoCapturar = 1102;
  static constexpr int kComandoPegar = 1103;
  static constexpr int kComandoQuitar = 1104;
  static constexpr int kComandoGuardar = 1205;

  // The window's tag: its caption's text and the name of its stored layout.
  static constexpr int kTag = 60000;
  // Never smaller than this, in twips.
  static constexpr int kAnchoMinimoTwips = 6930;
  static constexpr int kAltoMinimoTwips = 6165;
  // The image area without a picture, in twips.
  static constexpr int kLadoSinImagenTwips = 100;

  // Texts of the window.
  static constexpr int kCadenaFiltro = 35397;
  static constexpr int kCadenaTituloAbrir = 35400;
  static constexpr int kCadenaQuitar = 35402;
  static constexpr int kCadenaSinImagen = 35404;
  static constexpr int kCadenaErrorSeleccionar = 35406;
  static constexpr int kCadenaErrorEscanear = 35407;
  static constexpr int kCadenaSinEscaner = 35408;

  // The file dialog as the window asks for it; the chosen file, or empty
  // when the user cancelled.
  struct PeticionArchivo {
    QString titulo;
    QString carpeta;
    QStringList filtros;  // the dialog's name filters
  };
  using SelectorArchivo = std::function<QString(QWidget* dueno, const PeticionArchivo& peticion)>;
  // Replaces the file dialog (null: the desktop's dialog again).
  static void EstablecerSelectorArchivo(SelectorArchivo selector);
  // Replaces the scanner a device command creates (null: the program's).
  using FabricaEscaner = std::function<std::unique_ptr<IEscanerImagen>()>;
  static void EstablecerFabricaEscaner(FabricaEscaner fabrica);

  explicit frmImagenes(QWidget* parent = nullptr);
  ~frmImagenes() override;

  // Shows the current picture and sets up the scrolling area.
  void Centrar();
  // The calling record window; kept, not used otherwise.
  void SetForm(IVentanaConImagen* F) { ventana_ = F; }
  void SetpbFoto(const QImage& P) { imagen_ = P; }
  bool GetImagenModificada() const { return modificada_; }
  void GetpbFoto(QImage& P) const { P = imagen_; }
  // The paste command.
  void bPegarFoto_Click();

  // Runs a ribbon command; any other id does nothing.
  void EjecutarComando(int id);

  BarraCinta* Cinta() const { return cinta_; }
  QLabel* mImagen() const { return mImagen_; }
  QScrollArea* Contenedor() const { return contenedor_; }

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void CrearBarraComandos();
  void AbrirDesdeArchivo();
  void CapturarDesdeDispositivo();
  void QuitarImagen();
  void Ocultar();
  void Reemplazar(const QImage& imagen);
  void Avisar(int cadena) const;

  IVentanaConImagen* ventana_ = nullptr;
  QImage imagen_;
  bool modificada_ = false;
  BarraCinta* cinta_ = nullptr;
  QScrollArea* contenedor_ = nullptr;
  QLabel* mImagen_ = nullptr;
};
