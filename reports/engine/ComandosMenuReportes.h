#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QtGlobal>

struct AlcanceCompania;
class clsZelReportes;
struct PeticionReporte;

// The report menu commands. A menu tag is at once the id of the command's
// caption in the library's texts, the right that guards it in module
// "REPORTES" and the command number: most tags run one numbered report
// (repeatably, asking after each run whether to make another like it), a
// few first ask for a price list or offer to recalculate the minimum
// stock, and two open a window (the report options, the label printing
// configuration). Every command checks its tag's right itself, whoever
// calls it.
class ComandosMenuReportes {
 public:
  enum class Accion {
    Repetible,           // the report, then "another like it?" until Cancel
    UnaVez,              // the report once
    MinimosYRepetible,   // the minimum-stock offer, then repeatably
    ListaPreciosReal,    // a non-virtual price list (required), then once
    ListaPreciosCualquiera,  // any price list (may be left unchosen), then once
    OpcionesReportes,    // the report options window
    ConfigurarEtiquetas, // the label printing configuration
  };

  struct Comando {
    qint32 Tag = 0;
    Accion Tipo = Accion::Repetible;
    qint16 Reporte = -1;  // -1 for the windows
    // The run's title when it is not the caption.
    const char* Titulo = nullptr;
  };

  enum class Resultado {
    SinComando,  // the tag is no command: nothing done
    Denegado,    // the user lacks the tag's right: nothing done
    Cancelado,   // a question or the company scope stopped it before any run
    Hecho,
  };

  struct Opciones {
    // The right check may ask for another user's credentials.
    bool PedirCredenciales = true;
    // The right check tells the user when it is denied.
    bool AvisarNegado = true;
    // When set, the runs are limited to this company and branch (codes;
    // empty company: every company), loaded once the right is granted. The
    // choice limits these runs only, never the library's later ones.
    std::optional<std::pair<QString, QString>> CompaniaSede;
  };

  // The commands, in tag order.
  static const std::vector<Comando>& Tabla();
  static std::optional<Comando> Buscar(qint32 tag);
  // The library's caption of the tag, without "&".
  static QString Caption(qint32 tag);
  // The title a command's run gets.
  static QString TituloDe(const Comando& comando);

  explicit ComandosMenuReportes(clsZelReportes& reportes);

  // The command of the tag written as a decimal number.
  Resultado Ejecutar(const QString& vTag, const Opciones& opciones);
  // With the right asked as any menu does: credentials may be asked, a
  // denial is told.
  Resultado Ejecutar(const QString& vTag);

  // --- What the commands hand their work to; the service's own by default.
  // One run of a numbered report, limited to the scope when one is given.
  std::function<bool(qint16 numero, const PeticionReporte& peticion, std::shared_ptr<const AlcanceCompania> alcance)>
      CorrerReporte;
  // Whether a run that failed may be asked for again: not when it told the
  // user the report cannot be made as the data stand.
  std::function<bool()> CorridaRepetible;
  std::function<void()> AbrirOpcionesReportes;
  std::function<void()> AbrirConfiguracionEtiquetas;

 private:
  bool Permitido(qint32 tag, const Opciones& opciones);
  bool PrepararAlcance(const Opciones& opciones, std::shared_ptr<const AlcanceCompania>& alcance);
  void EmitirReporte(qint16 numero, const QString& titulo, bool repetir,
                     const std::shared_ptr<const AlcanceCompania>& alcance, const QString& listaPrecios = {});
  std::optional<QString> PedirListaPrecios(bool soloReales);
  void OfrecerRecalcularMinimos();
  QString Producto() const;

  clsZelReportes& reportes_;
};
