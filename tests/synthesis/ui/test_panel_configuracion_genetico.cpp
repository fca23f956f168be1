// The window "Parámetros de Configuracion", offscreen: what it shows, the
// states that follow its check boxes, the seed as unsigned text, reading it
// all or nothing, the batch settings and its close box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <climits>
#include <string>
#include <vector>

#include "DialogosGuionizados.h"
#include "MensajesGuionizados.h"
#include "TextosNumerosPrueba.h"
#include "UnEnganchesSintesis.h"
#include "UnErrores.h"
#include "UnPanelSintesisConfiguracionAlgoritmoGenetico.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTModuloTablasGenetico.h"

namespace {

using TPanel = TPanelSintesisConfiguracionAlgoritmoGenetico;

// Fixture that owns one configuration window, shown offscreen, over the shared genetic
// configuration. Each test starts and ends with the configuration, the engine tables' validity
// flag and the synthesis hooks reset, so settings left by one test never reach the next.
class PanelConfiguracionGenetico : public ::testing::Test {
protected:
  // Members are built before this body runs, so the window P already exists when Limpiar resets
  // the shared state. The reset therefore comes after construction and before show().
  PanelConfiguracionGenetico() {
    Limpiar();
    P.show();
  }
  // Resets again after the test, before P is destroyed, so the next fixture starts from the same
  // state whatever this test changed.
  ~PanelConfiguracionGenetico() override { Limpiar(); }
  static void Limpiar() {
    ReiniciarConfiguracionAlgoritmoGenetico();
    // Cleared here so tests can set it true and then see whether LeerControles drops it, which
    // happens when the restart box is checked.
    ModuloTablasGenetico().TablasValidas = false;
    // Value-initialising the hook set leaves every hook empty; tests install only the ones they
    // observe.
    EnganchesSintesis() = {};
  }
  // A reference to the shared configuration, not a copy. Tests write it before
  // MostrarConfiguracion and read it after LeerControles.
  TConfiguracionAlgoritmoGenetico& Cfg = ConfiguracionAlgoritmoGenetico();
  TPanel P;
};

// Collects button captions by id, starting at 0 and stopping at the first id with no button. A
// group whose ids skip a number is cut off at the gap.
std::vector<QString> Opciones(const QButtonGroup* G) {
  std::vector<QString> r;
  for (int i = 0; G->button(i); ++i) r.push_back(G->button(i)->text());
  return r;
}

TEST_F(PanelConfiguracionGenetico, ControlsCarryTheirNamesCaptionsAndRanges) {
  EXPECT_EQ(P.windowTitle(), QString("Parámetros de Configuracion"));
  EXPECT_FALSE(P.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Each control is looked up by object name, so a renamed widget fails here even if the member
  // pointer still works. The name is streamed into the failure message.
  for (const char* nombre :
       {"SpinEditNIndividuos", "SpinEditNGeneraciones", "RadioGroupParametroF",
        "RadioGroupParametroCR", "PanelCR", "RadioGroupParametroK", "EditFcte", "EditFmin",
        "EditFmax", "EditCRcte", "EditCRmin", "EditCRmax", "EditKcte", "EditKmin", "EditKmax",
        "EditPMutRec", "CheckBoxLigaduraKF", "CheckBoxMutYRec",
        "CheckBoxDominioVariablesRestringido", "CheckBoxForzarReinicioTablas", "CheckBoxSemilla",
        "EditSemilla", "RadioGroupCriterioPermanencia", "RadioGroupEstrategia",
        "RadioGroupPoliticaContinuacionPoblacion", "SpinEditLoteInicial", "SpinEditLoteFinal",
        "EditRutaLoteSintesis", "SpeedButtonRutaLoteSintesis",
        "SpeedButtonGeneraListadoObjetivos"})
    EXPECT_NE(P.findChild<QWidget*>(nombre), nullptr) << nombre;
  // The CR group and its edits are inside the CR panel.
  EXPECT_TRUE(P.PanelCR->isAncestorOf(P.RadioGroupParametroCR));
  // EditCRmax stands for the CR edits; disabling PanelCR must also disable them, as the check-box
  // test relies on.
  EXPECT_TRUE(P.PanelCR->isAncestorOf(P.EditCRmax));

  struct TRango {
    QSpinBox* Spin;
    int Min, Max;
  };
  // Generations may be 0, up to INT_MAX. The final batch starts at 2, one above the initial
  // batch's minimum of 1.
  for (const TRango& r : {TRango{P.SpinEditNIndividuos, 4, 10000000},
                          TRango{P.SpinEditNGeneraciones, 0, INT_MAX},
                          TRango{P.SpinEditLoteInicial, 1, 10000000},
                          TRango{P.SpinEditLoteFinal, 2, 10000000}}) {
    EXPECT_EQ(r.Spin->minimum(), r.Min) << r.Spin->objectName().toStdString();
    EXPECT_EQ(r.Spin->maximum(), r.Max) << r.Spin->objectName().toStdString();
  }

  const std::vector<QString> criterios = {"Constante", "Lineal", "Aleatorio"};
  EXPECT_EQ(P.RadioGroupParametroF->title(), QString("F (Mutación)"));
  EXPECT_EQ(P.RadioGroupParametroCR->title(), QString("Parametro CR"));
  EXPECT_EQ(P.RadioGroupParametroK->title(), QString("K (Recombinación)"));
  EXPECT_EQ(Opciones(P.BotonesParametroF), criterios);
  EXPECT_EQ(Opciones(P.BotonesParametroCR), criterios);
  EXPECT_EQ(Opciones(P.BotonesParametroK), criterios);
  EXPECT_EQ(P.RadioGroupCriterioPermanencia->title(), QString("Permanencia (No Factible)"));
  EXPECT_EQ(Opciones(P.BotonesCriterioPermanencia),
            (std::vector<QString>{"Todo/Nada", "Objetivos", "Evaluación", "Contador"}));
  EXPECT_EQ(P.RadioGroupEstrategia->title(), QString("Estrategia"));
  EXPECT_EQ(Opciones(P.BotonesEstrategia), (std::vector<QString>{"Aleatorios", "Dominantes"}));
  EXPECT_EQ(P.RadioGroupPoliticaContinuacionPoblacion->title(),
            QString("Política de Continuación"));
  EXPECT_EQ(Opciones(P.BotonesPoliticaContinuacionPoblacion),
            (std::vector<QString>{"Mantener última población", "Regenerar individuos"}));
  EXPECT_EQ(P.CheckBoxLigaduraKF->text(), QString("Ligado a F"));
  EXPECT_EQ(P.CheckBoxMutYRec->text(), QString("Cruce de Ambos"));
  EXPECT_EQ(P.CheckBoxDominioVariablesRestringido->text(),
            QString("Variables Restringidas al Dominio"));
  EXPECT_EQ(P.CheckBoxForzarReinicioTablas->text(), QString("Reiniciar Problema"));
  EXPECT_EQ(P.CheckBoxSemilla->text(), QString("Semilla"));
  EXPECT_EQ(P.GrupoLotes->title(), QString("Optimizacion por Lotes"));
}

// Sets a few fields away from their reset values, then shows the configuration. The other expected
// values are what the reset gives.
TEST_F(PanelConfiguracionGenetico, ShowsTheConfigurationAndItsDependentStates) {
  Cfg.CriterioParametroK = TCriterioParametro::critAleatorio;
  Cfg.CriterioPermanencia = TCriterioPermanencia::critContador;
  Cfg.SetNumeroIndividuosPoblacion(50);
  Cfg.ValorSemillaAleatoria = -596792289;
  // Unchecked beforehand to prove that MostrarConfiguracion checks the restart box again rather
  // than keeping the control's state.
  P.CheckBoxForzarReinicioTablas->setChecked(false);
  P.MostrarConfiguracion();
  EXPECT_TRUE(P.CheckBoxForzarReinicioTablas->isChecked());
  EXPECT_EQ(P.SpinEditNIndividuos->value(), 50);
  EXPECT_EQ(P.SpinEditNGeneraciones->value(), 1000);
  EXPECT_EQ(P.EditFcte->text(), QString("0.8"));
  EXPECT_EQ(P.EditFmin->text(), QString("0.9"));
  EXPECT_EQ(P.EditFmax->text(), QString("0.25"));
  EXPECT_EQ(P.EditCRmin->text(), QString("0.85"));
  EXPECT_EQ(P.EditKcte->text(), QString("0.35"));
  EXPECT_EQ(P.EditPMutRec->text(), QString("0.8"));
  EXPECT_EQ(P.BotonesParametroF->checkedId(), 0);
  EXPECT_EQ(P.BotonesParametroK->checkedId(), 2);
  EXPECT_EQ(P.BotonesCriterioPermanencia->checkedId(), 3);
  EXPECT_EQ(P.BotonesEstrategia->checkedId(), 0);
  EXPECT_EQ(P.BotonesPoliticaContinuacionPoblacion->checkedId(), 0);
  EXPECT_FALSE(P.CheckBoxSemilla->isChecked());
  // The last run's seed, unsigned.
  EXPECT_EQ(P.EditSemilla->text(), QString("3698175007"));

  // The dependent states follow the shown boxes. Restart is checked, so the continuation group is
  // off. The seed box is unchecked, so its edit is off. K is not tied to F and crossing is off, so
  // the K group and the CR panel are on.
  EXPECT_TRUE(P.PanelCR->isEnabled());
  EXPECT_FALSE(P.RadioGroupPoliticaContinuacionPoblacion->isEnabled());
  EXPECT_TRUE(P.RadioGroupParametroK->isEnabled());
  EXPECT_TRUE(P.CheckBoxSemilla->isEnabled());
  EXPECT_FALSE(P.EditSemilla->isEnabled());
  EXPECT_EQ(P.SpinEditLoteInicial->value(), 1);
  EXPECT_EQ(P.SpinEditLoteFinal->value(), 100);
}

// click() fires the boxes' signals, so the dependent controls change at once, before any read.
TEST_F(PanelConfiguracionGenetico, CheckBoxesSwitchTheirDependentControlsAtOnce) {
  P.CheckBoxMutYRec->click();
  EXPECT_FALSE(P.PanelCR->isEnabled());
  EXPECT_FALSE(P.EditCRcte->isEnabled());
  EXPECT_FALSE(P.RadioGroupParametroCR->isEnabled());
  P.CheckBoxLigaduraKF->click();
  EXPECT_FALSE(P.RadioGroupParametroK->isEnabled());
  // Tied to F, only the K group is disabled; the constant K edit stays usable.
  EXPECT_TRUE(P.EditKcte->isEnabled());
  P.CheckBoxMutYRec->click();
  P.CheckBoxLigaduraKF->click();
  EXPECT_TRUE(P.PanelCR->isEnabled());
  EXPECT_TRUE(P.RadioGroupParametroK->isEnabled());
  // Nothing of the configuration changes until it is read.
  EXPECT_FALSE(Cfg.MutYRec);
  EXPECT_FALSE(Cfg.LigaduraKF);
}

// With an empty edit, checking the seed box turns on the edit but sets no external seed. A later
// read with the edit still empty leaves it off and throws no error.
TEST_F(PanelConfiguracionGenetico, SeedCheckedWithAnEmptyEditIsNoExternalSeed) {
  P.EditSemilla->clear();
  P.CheckBoxSemilla->click();
  EXPECT_FALSE(Cfg.SemillaExterna);
  EXPECT_TRUE(P.EditSemilla->isEnabled());
  // Emptied again with the box checked, the read keeps it off.
  P.EditSemilla->clear();
  P.LeerControles();
  EXPECT_FALSE(Cfg.SemillaExterna);
}

// Shows an external seed of 77 first, so the restart box's effect on a seed that is on can be
// seen.
TEST_F(PanelConfiguracionGenetico, UncheckingRestartDisablesTheSeedAndEnablesContinuation) {
  Cfg.SemillaExterna = true;
  Cfg.ValorSemillaExterna = 77;
  P.MostrarConfiguracion();
  ASSERT_TRUE(P.CheckBoxSemilla->isChecked());
  ASSERT_EQ(P.EditSemilla->text(), QString("77"));
  ASSERT_TRUE(Cfg.SemillaExterna);
  // Unchecking restart at once clears the external seed in the configuration. It also disables
  // both seed controls and opens the continuation group.
  P.CheckBoxForzarReinicioTablas->click();
  EXPECT_FALSE(Cfg.SemillaExterna);
  EXPECT_FALSE(P.CheckBoxSemilla->isEnabled());
  EXPECT_FALSE(P.EditSemilla->isEnabled());
  EXPECT_TRUE(P.RadioGroupPoliticaContinuacionPoblacion->isEnabled());
  // The edit shows the seed the next run would take: the last run's.
  EXPECT_EQ(P.EditSemilla->text(), QString("0"));
  // A read without restart keeps the stored population.
  ModuloTablasGenetico().TablasValidas = true;
  P.LeerControles();
  // Only a read with restart checked marks the engine tables invalid; here they stay valid.
  EXPECT_TRUE(ModuloTablasGenetico().TablasValidas);
  EXPECT_FALSE(Cfg.SemillaExterna);
}

// Typing replaces the selected text. Escape brings back the value last shown from the
// configuration, 0.9, and not the text before typing.
TEST_F(PanelConfiguracionGenetico, EscapeRestoresTheShownValue) {
  P.EditFmin->setFocus();
  P.EditFmin->selectAll();
  QTest::keyClicks(P.EditFmin, "5.5");
  EXPECT_EQ(P.EditFmin->text(), QString("5.5"));
  QTest::keyClick(P.EditFmin, Qt::Key_Escape);
  EXPECT_EQ(P.EditFmin->text(), QString("0.9"));
  // Minus signs and letters are refused.
  QTest::keyClicks(P.EditFcte, "-x");
  EXPECT_EQ(P.EditFcte->text(), QString("0.8"));
}

TEST_F(PanelConfiguracionGenetico, SeedIsTypedAndShownUnsignedAndStoredSigned) {
  P.CheckBoxSemilla->click();
  P.EditSemilla->clear();
  QTest::keyClicks(P.EditSemilla, "3698175007");
  P.LeerControles();
  EXPECT_TRUE(Cfg.SemillaExterna);
  // 3698175007 - 4294967296 = -596792289, the same signed value the shown-configuration test uses.
  EXPECT_EQ(Cfg.ValorSemillaExterna, -596792289);
  EXPECT_EQ(Cfg.GetSemilla(), -596792289);
  // Cleared first, so the text that follows must come from MostrarConfiguracion.
  P.EditSemilla->clear();
  P.MostrarConfiguracion();
  EXPECT_EQ(P.EditSemilla->text(), QString("3698175007"));

  // One past the largest seed is refused, and nothing changes.
  P.EditSemilla->setText("4294967296");
  // The spin box and table flag are changed before the failing read to prove that nothing is
  // written. The stored count stays at the reset's 20, and the tables stay valid.
  P.SpinEditNIndividuos->setValue(40);
  ModuloTablasGenetico().TablasValidas = true;
  try {
    P.LeerControles();
    // Reached only if LeerControles returns instead of throwing EErrorConversion.
    ADD_FAILURE() << "no error";
  } catch (const EErrorConversion& e) {
    // The error text must quote the refused digits.
    EXPECT_NE(std::string(e.what()).find("4294967296"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Cfg.ValorSemillaExterna, -596792289);
  EXPECT_EQ(Cfg.GetNumeroIndividuosPoblacion(), 20);
  EXPECT_TRUE(ModuloTablasGenetico().TablasValidas);
  P.EditSemilla->setText("4294967295");
  P.LeerControles();
  // 4294967295 is 2^32 - 1 and wraps to the signed -1.
  EXPECT_EQ(Cfg.ValorSemillaExterna, -1);
  // Digits only: no sign, no decimal point.
  P.EditSemilla->clear();
  QTest::keyClicks(P.EditSemilla, "-1.5");
  // The filter drops the sign and the decimal point and keeps the digits 1 and 5.
  EXPECT_EQ(P.EditSemilla->text(), QString("15"));
}

// Several controls are changed before the one bad field, so the test shows the read is all or
// nothing. Neither the counts, Fcte, MutYRec nor the tables' flag take the new state.
TEST_F(PanelConfiguracionGenetico, ABadNumberChangesNothingAndNamesItsField) {
  P.SpinEditNIndividuos->setValue(40);
  P.SpinEditNGeneraciones->setValue(5);
  P.EditFcte->setText("0.5");
  P.EditFmin->setText("abc");
  P.CheckBoxMutYRec->click();
  ModuloTablasGenetico().TablasValidas = true;
  std::string texto;
  try {
    // No ADD_FAILURE here: if no exception comes, texto stays empty and both find checks below
    // fail.
    P.LeerControles();
  } catch (const EErrorConversion& e) {
    texto = e.what();
  }
  // The message must name the field by the key in its object name and quote the refused text.
  EXPECT_NE(texto.find("Fmin"), std::string::npos) << texto;
  EXPECT_NE(texto.find("'abc'"), std::string::npos) << texto;
  EXPECT_EQ(Cfg.GetNumeroIndividuosPoblacion(), 20);
  EXPECT_EQ(Cfg.GetNumeroGeneraciones(), 1000);
  EXPECT_EQ(Cfg.Fcte, 0.8L);
  EXPECT_FALSE(Cfg.MutYRec);
  EXPECT_TRUE(ModuloTablasGenetico().TablasValidas);
}

// Every number field reads its text, typed or pasted, by the property
// editor's rule for a quantity without sign: what it refuses stops the
// reading with nothing changed; its largest number is taken (the seed as a
// count up to 4294967295, an empty seed being no external seed).
TEST_F(PanelConfiguracionGenetico, NumberFieldsTakeWhatThePropertyEditorTakes) {
  // Each edit is paired with the configuration field it writes, so one loop can check that every
  // field is unchanged after any refused read.
  const std::vector<std::pair<QLineEdit*, Real*>> campos = {
      {P.EditFcte, &Cfg.Fcte},   {P.EditFmin, &Cfg.Fmin},   {P.EditFmax, &Cfg.Fmax},
      {P.EditCRcte, &Cfg.CRcte}, {P.EditCRmin, &Cfg.CRmin}, {P.EditCRmax, &Cfg.CRmax},
      {P.EditKcte, &Cfg.Kcte},   {P.EditKmin, &Cfg.Kmin},   {P.EditKmax, &Cfg.Kmax},
      {P.EditPMutRec, &Cfg.PMutRec}};
  // Overflowing, malformed, empty and negative texts. The empty one is skipped for the seed, where
  // it means no external seed and is not an error.
  const std::vector<std::string> rechazados = {"1e400", "-1e400", "1e", "--1", "1,5,5", "", "-1"};
  // Either inserts the text directly or pastes it through the clipboard with Ctrl+V. Both routes
  // must end in the same refusal at read time.
  const auto Pegar = [](QLineEdit* E, const std::string& T, bool Pegado) {
    E->setFocus();
    E->selectAll();
    if (Pegado) {
      QApplication::clipboard()->setText(QString::fromStdString(T));
      QTest::keyClick(E, Qt::Key_V, Qt::ControlModifier);
    } else {
      E->insert(QString::fromStdString(T));
    }
  };
  // Sets an accepted external seed of 77 first, so any refused read can be seen to leave it
  // unchanged.
  P.CheckBoxSemilla->click();
  P.EditSemilla->setText("77");
  P.LeerControles();
  ASSERT_EQ(Cfg.ValorSemillaExterna, 77);
  std::vector<std::pair<QLineEdit*, std::string>> cajas;
  // Keeps each edit's starting text so it can be put back after every refused attempt. Otherwise
  // the next case would start from bad text in another field.
  for (const auto& c : campos) cajas.emplace_back(c.first, c.first->text().toStdString());
  cajas.emplace_back(P.EditSemilla, "77");
  for (const auto& [edit, texto] : cajas)
    for (const std::string& t : rechazados)
      for (const bool pegado : {false, true}) {
        if (edit == P.EditSemilla && t.empty()) continue;
        SCOPED_TRACE(edit->objectName().toStdString() + (pegado ? " pasted \"" : " typed \"") + t +
                     "\"");
        std::vector<Real> antes;
        for (const auto& c : campos) antes.push_back(*c.second);
        // Set true on each round, because only a read that gets through invalidates the tables.
        ModuloTablasGenetico().TablasValidas = true;
        Pegar(edit, t, pegado);
        EXPECT_THROW(P.LeerControles(), EErrorConversion);
        for (std::size_t i = 0; i < campos.size(); ++i) EXPECT_EQ(*campos[i].second, antes[i]);
        EXPECT_EQ(Cfg.ValorSemillaExterna, 77);
        EXPECT_TRUE(ModuloTablasGenetico().TablasValidas);
        // Restores the edit so that only one field is bad during each read.
        edit->setText(QString::fromStdString(texto));
      }
  // The largest finite double with a leading space is accepted. The seed accepts a decimal form of
  // 2^32 - 1 with a zero fraction, which is stored as -1.
  for (const auto& [edit, valor] : campos) Pegar(edit, " 1.7976931348623157e308", true);
  Pegar(P.EditSemilla, "4294967295.0", true);
  P.LeerControles();
  for (const auto& [edit, valor] : campos) {
    SCOPED_TRACE(edit->objectName().toStdString());
    EXPECT_EQ(*valor, 1.7976931348623157e308L);
  }
  EXPECT_EQ(Cfg.ValorSemillaExterna, -1);
}

// The texts at a typed number's edges, given to every number box: what each
// takes and refuses is what a synthesis folder's ConfigProblema.txt gives
// the same text under the box's key (a rate as a real, the counts and the
// seed as whole numbers).
TEST_F(PanelConfiguracionGenetico, EachBoxReadsTheEdgeTextsAsTheFolderDoes) {
  // Every real edit paired with its field. A refused text must leave that field at its prior
  // value.
  const std::vector<std::pair<QLineEdit*, Real*>> reales = {
      {P.EditFcte, &Cfg.Fcte},   {P.EditFmin, &Cfg.Fmin},   {P.EditFmax, &Cfg.Fmax},
      {P.EditCRcte, &Cfg.CRcte}, {P.EditCRmin, &Cfg.CRmin}, {P.EditCRmax, &Cfg.CRmax},
      {P.EditKcte, &Cfg.Kcte},   {P.EditKmin, &Cfg.Kmin},   {P.EditKmax, &Cfg.Kmax},
      {P.EditPMutRec, &Cfg.PMutRec}};
  // The edits' keys stop an exponent being typed: the texts are pasted.
  const auto Pegar = [](QLineEdit* E, const char* T) {
    E->setFocus();
    E->selectAll();
    QApplication::clipboard()->setText(T);
    QTest::keyClick(E, Qt::Key_V, Qt::ControlModifier);
  };
  // True when the whole reading took the controls.
  const auto Leer = [this] {
    try {
      P.LeerControles();
      return true;
    } catch (const EErrorConversion&) {
      return false;
    }
  };
  // Each entry of TextosNumeros gives a text, whether a real and a count take it, and the values
  // they take.
  for (const TTextoNumero& t : TextosNumeros) {
    SCOPED_TRACE(t.Texto);
    for (const auto& [edit, valor] : reales) {
      SCOPED_TRACE(edit->objectName().toStdString());
      // Shown again before each box, so text from the previous box cannot break this box's read.
      P.MostrarConfiguracion();
      const Real antes = *valor;
      Pegar(edit, t.Texto);
      EXPECT_EQ(Leer(), t.RealTomado);
      // An accepted text stores its value; a refused one leaves the field as it was before the
      // paste.
      EXPECT_EQ(*valor, t.RealTomado ? t.ValorReal : antes);
    }
    for (QSpinBox* caja : {P.SpinEditNIndividuos, P.SpinEditNGeneraciones}) {
      SCOPED_TRACE(caja->objectName().toStdString());
      P.MostrarConfiguracion();
      const int antes = caja->value();
      // Pasted whole: typed, a prefix such as "1e40" would be a count already.
      caja->setFocus();
      caja->selectAll();
      QApplication::clipboard()->setText(t.Texto);
      QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
      // Return makes the spin box commit or drop the pasted text. A refused paste leaves the
      // previous value, so the read always succeeds and only the value differs.
      QTest::keyClick(caja, Qt::Key_Return);
      EXPECT_TRUE(Leer());
      EXPECT_EQ(caja->value(), t.CuentaTomada ? t.ValorCuenta : antes);
    }
    P.MostrarConfiguracion();
    // click() toggles the box, so it is clicked only when it is unchecked; the seed edit must be
    // enabled for the paste.
    if (!P.CheckBoxSemilla->isChecked()) P.CheckBoxSemilla->click();
    Pegar(P.EditSemilla, t.Texto);
    EXPECT_EQ(Leer(), t.CuentaTomada);
    // The expected untaken value is 0 because the next line resets the seed after each text.
    EXPECT_EQ(Cfg.ValorSemillaExterna, t.CuentaTomada ? t.ValorCuenta : 0);
    Cfg.ValorSemillaExterna = 0;
  }
  EXPECT_EQ(Cfg.GetNumeroIndividuosPoblacion(), 100);
  EXPECT_EQ(Cfg.GetNumeroGeneraciones(), 100);
}

// Changes every control away from what was shown and then checks each field in one read.
TEST_F(PanelConfiguracionGenetico, ReadsEveryControl) {
  P.SpinEditNIndividuos->setValue(40);
  P.SpinEditNGeneraciones->setValue(0);
  const std::vector<std::pair<QLineEdit*, const char*>> textos = {
      {P.EditFcte, "0.5"},  {P.EditFmin, "1.5"},  {P.EditFmax, "0.125"},
      {P.EditCRcte, "0.7"}, {P.EditCRmin, "0.6"}, {P.EditCRmax, "1"},
      {P.EditKcte, "0.3"},  {P.EditKmin, "0.2"},  {P.EditKmax, "0.1"},
      {P.EditPMutRec, "0.25"}};
  for (const auto& [edit, t] : textos) edit->setText(t);
  // Button ids map to enum values in group order. For example, id 1 of F is critLineal and id 1 of
  // the strategy group is estratBest.
  P.BotonesParametroF->button(1)->click();
  P.BotonesParametroCR->button(2)->click();
  P.BotonesParametroK->button(1)->click();
  P.BotonesCriterioPermanencia->button(0)->click();
  P.BotonesEstrategia->button(1)->click();
  // The continuation group is disabled while restart is checked, and clicking a disabled button
  // does nothing. Restart is therefore turned off to choose the policy and then on again.
  P.CheckBoxForzarReinicioTablas->click();  // off: the continuation group opens
  P.BotonesPoliticaContinuacionPoblacion->button(1)->click();
  P.CheckBoxForzarReinicioTablas->click();  // on again
  P.CheckBoxLigaduraKF->click();
  P.CheckBoxMutYRec->click();
  P.CheckBoxDominioVariablesRestringido->click();
  ModuloTablasGenetico().TablasValidas = true;
  P.LeerControles();
  // With restart checked, the read invalidates the engine tables.
  EXPECT_FALSE(ModuloTablasGenetico().TablasValidas);
  EXPECT_EQ(Cfg.GetNumeroIndividuosPoblacion(), 40);
  EXPECT_EQ(Cfg.GetNumeroGeneraciones(), 0);
  EXPECT_EQ(Cfg.Fcte, 0.5L);
  EXPECT_EQ(Cfg.Fmin, 1.5L);
  EXPECT_EQ(Cfg.Fmax, 0.125L);
  EXPECT_EQ(Cfg.CRcte, 0.7L);
  EXPECT_EQ(Cfg.CRmin, 0.6L);
  EXPECT_EQ(Cfg.CRmax, 1.0L);
  EXPECT_EQ(Cfg.Kcte, 0.3L);
  EXPECT_EQ(Cfg.Kmin, 0.2L);
  EXPECT_EQ(Cfg.Kmax, 0.1L);
  EXPECT_EQ(Cfg.PMutRec, 0.25L);
  EXPECT_EQ(Cfg.CriterioParametroF, TCriterioParametro::critLineal);
  EXPECT_EQ(Cfg.CriterioParametroCR, TCriterioParametro::critAleatorio);
  EXPECT_EQ(Cfg.CriterioParametroK, TCriterioParametro::critLineal);
  EXPECT_EQ(Cfg.CriterioPermanencia, TCriterioPermanencia::critTodoNada);
  EXPECT_EQ(Cfg.Estrategia, TEstrategia::estratBest);
  EXPECT_EQ(Cfg.PoliticaContinuacionPoblacion,
            TPoliticaContinuacionPoblacion::politRegeneracion);
  EXPECT_TRUE(Cfg.LigaduraKF);
  EXPECT_TRUE(Cfg.MutYRec);
  EXPECT_TRUE(Cfg.DominioVariablesRestringido);
  // The seed box was never checked, so no external seed is read.
  EXPECT_FALSE(Cfg.SemillaExterna);
}

// The batch spin boxes write the batch settings as they change, without LeerControles.
TEST_F(PanelConfiguracionGenetico, ReiniciarGivesBatchOneToHundredAndTheDefaults) {
  P.SpinEditLoteInicial->setValue(7);
  P.SpinEditLoteFinal->setValue(9);
  EXPECT_EQ(ConfiguracionLotes().Inicial, 7);
  EXPECT_EQ(ConfiguracionLotes().Final, 9);
  Cfg.Fmin = 3;
  Cfg.MutYRec = true;
  P.MostrarConfiguracion();
  // Resets the batch range to 1..100 and the configuration to its defaults, and shows them again.
  // That undoes Fmin = 3 and turns the CR panel back on.
  P.Reiniciar();
  EXPECT_EQ(ConfiguracionLotes().Inicial, 1);
  EXPECT_EQ(ConfiguracionLotes().Final, 100);
  EXPECT_EQ(P.SpinEditLoteInicial->value(), 1);
  EXPECT_EQ(P.SpinEditLoteFinal->value(), 100);
  EXPECT_EQ(Cfg.Fmin, 0.9L);
  EXPECT_FALSE(Cfg.MutYRec);
  EXPECT_EQ(P.EditFmin->text(), QString("0.9"));
  EXPECT_TRUE(P.PanelCR->isEnabled());
}

// Folder dialogs are scripted: each Responder queues the answer and Recibidos records what the
// window asked for.
TEST_F(PanelConfiguracionGenetico, BatchFolderFromTheChooserTypingAndSetter) {
  Dialogos().Responder(TTipoDialogo::tdCarpeta, std::string("/tmp/lotes"));
  P.SpeedButtonRutaLoteSintesis->click();
  ASSERT_EQ(Dialogos().Recibidos().size(), 1u);
  EXPECT_EQ(Dialogos().Recibidos()[0].Carpeta.Titulo, "Carpeta de Almacenamiento de la Síntesis");
  EXPECT_EQ(Dialogos().Recibidos()[0].Carpeta.CarpetaInicial, "");
  // The chosen folder is stored and shown with a trailing slash added.
  EXPECT_EQ(ConfiguracionLotes().Carpeta, "/tmp/lotes/");
  EXPECT_EQ(P.EditRutaLoteSintesis->text(), QString("/tmp/lotes/"));

  // A cancelled chooser keeps the folder; it opened on the current one.
  Dialogos().Responder(TTipoDialogo::tdCarpeta, std::nullopt);
  P.SpeedButtonRutaLoteSintesis->click();
  // The second chooser opens on the stored folder, and a cancel (nullopt) keeps it.
  EXPECT_EQ(Dialogos().Recibidos()[1].Carpeta.CarpetaInicial, "/tmp/lotes/");
  EXPECT_EQ(ConfiguracionLotes().Carpeta, "/tmp/lotes/");

  P.EditRutaLoteSintesis->clear();
  QTest::keyClicks(P.EditRutaLoteSintesis, "/datos");
  // Typing stores the folder with a slash but leaves the typed text as it is.
  EXPECT_EQ(ConfiguracionLotes().Carpeta, "/datos/");
  EXPECT_EQ(P.EditRutaLoteSintesis->text(), QString("/datos"));

  P.SetRutaLoteSintesis("/otra");
  EXPECT_EQ(P.EditRutaLoteSintesis->text(), QString("/otra/"));
  // The same folder leaves the control as it is.
  P.EditRutaLoteSintesis->setText("tecleado");
  // A folder equal to the stored one does not rewrite the edit, so the typed text survives.
  P.SetRutaLoteSintesis("/otra/");
  EXPECT_EQ(P.EditRutaLoteSintesis->text(), QString("tecleado"));
}

// The button passes the stored batch folder, slash included, to the summary hook.
TEST_F(PanelConfiguracionGenetico, SummaryButtonAsksForTheBatchFolder) {
  std::vector<std::string> pedidas;
  EnganchesSintesis().GenerarListadoObjetivos = [&](const std::string& C) {
    pedidas.push_back(C);
  };
  P.SetRutaLoteSintesis("/tmp/lote");
  P.SpeedButtonGeneraListadoObjetivos->click();
  EXPECT_EQ(pedidas, (std::vector<std::string>{"/tmp/lote/"}));
  // Without the hook the button does nothing.
  EnganchesSintesis().GenerarListadoObjetivos = nullptr;
  // With no hook installed, the click must just return.
  P.SpeedButtonGeneraListadoObjetivos->click();
}

// With a visibility hook installed, closing only calls it with false. Without one, the window
// closes and hides itself.
TEST_F(PanelConfiguracionGenetico, CloseBoxGoesThroughTheVisibilitySetter) {
  std::vector<bool> llamadas;
  EnganchesSintesis().SetVisibilidadConfiguracionSintesis = [&](bool V) {
    llamadas.push_back(V);
  };
  P.close();
  EXPECT_EQ(llamadas, (std::vector<bool>{false}));
  EXPECT_TRUE(P.isVisible());  // the setter hides it, not the close box
  EnganchesSintesis().SetVisibilidadConfiguracionSintesis = nullptr;
  P.close();
  EXPECT_FALSE(P.isVisible());
}

}  // namespace
